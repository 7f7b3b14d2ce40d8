/*
 * Resolves the folder for the player's files afresh on each call and creates it before handing it
 * back. Only the override is remembered, so a changed override or environment variable shows in
 * the next call, while a path fetched earlier stays as it was.
 */
#include "engine/storage/DataFolder.h"

#include <cstdlib>
#include <string>

#include "engine/core/Debug.h"

namespace engine {
namespace {

constexpr const char* APP_FOLDER = "platformer";

// Built on the first call, so it is ready even for code that runs during static initialization. An
// empty path means no override.
std::filesystem::path& Override() {
  static std::filesystem::path folder;
  return folder;
}

std::filesystem::path Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path ResolveFolder() {
  if (!Override().empty()) return Override();
  if (auto dir = Env("PLATFORMER_DATA_DIR"); !dir.empty()) return dir;
  // The base-directory convention ignores a relative XDG_DATA_HOME.
  if (auto xdg = Env("XDG_DATA_HOME"); !xdg.empty() && xdg.is_absolute()) return xdg / APP_FOLDER;
  if (auto home = Env("HOME"); !home.empty()) return home / ".local" / "share" / APP_FOLDER;
  std::error_code ec;
  // If the working directory cannot be found, current_path(ec) gives an empty path rather than
  // throwing, and the fallback becomes the relative "platformer-data".
  std::filesystem::path fallback = std::filesystem::current_path(ec) / "platformer-data";
  Debug::LogWarning("Data folder: neither PLATFORMER_DATA_DIR, XDG_DATA_HOME nor HOME is set; using {}",
                    fallback.string());
  return fallback;
}

}  // namespace

void SetDataFolderOverride(const std::filesystem::path& folder) { Override() = folder; }

std::filesystem::path DataFolder() {
  std::filesystem::path folder = ResolveFolder();
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // An existing folder is no error here. After a real failure the path is still returned, so
  // callers meet the problem when they open a file in it.
  if (ec) Debug::LogError("Data folder: cannot create {}: {}", folder.string(), ec.message());
  return folder;
}

std::filesystem::path SettingsFilePath() { return DataFolder() / SETTINGS_FILE_NAME; }

}  // namespace engine
