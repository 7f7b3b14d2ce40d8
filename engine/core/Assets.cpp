/*
 * Resolves asset names to paths under one root folder and owns the shared asset cache. The root is
 * worked out on first use; SetRoot replaces it and raises _rootStamp with each change.
 */
#include "engine/core/Assets.h"

#include <cstdlib>
#include <filesystem>

namespace engine {
namespace {

std::string& RootStorage() {
  static std::string root = [] {
    // A non-empty environment value wins over the folder check below.
    if (const char* env = std::getenv("PLATFORMER_ASSETS"); env != nullptr && *env != '\0')
      return std::string(env);
    std::error_code ec;
    if (std::filesystem::exists("assets/project.json", ec)) return std::string("assets");
#ifdef PLATFORMER_SOURCE_DIR
    return std::string(PLATFORMER_SOURCE_DIR) + "/assets";
#else
    return std::string("assets");
#endif
  }();
  return root;
}

}  // namespace

const std::string& Assets::Root() { return RootStorage(); }
// Path adds its own slash, so "data//" is stored as "data", while a lone "/" stays.
void Assets::SetRoot(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  RootStorage() = std::move(root);
  ++_rootStamp;
}
std::string Assets::Path(const std::string& relative) { return Root() + "/" + relative; }
bool Assets::Exists(const std::string& relative) {
  // The non-throwing form: a name part too long for the file system is simply not there.
  std::error_code ec;
  return std::filesystem::exists(Path(relative), ec);
}

// The ".." test matches anywhere, so "a..b" is refused too.
bool Assets::IsPlainName(std::string_view name) {
  return !name.empty() && name.find('/') == std::string_view::npos &&
         name.find('\\') == std::string_view::npos && name.find("..") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

// The type is part of the key, so assets of different types can share a name.
std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>>& Assets::Cache() {
  static std::map<std::pair<std::type_index, std::string>, std::shared_ptr<Asset>> cache;
  return cache;
}

// Assets still held through a shared_ptr elsewhere outlive this.
void Assets::ClearCache() { Cache().clear(); }

}  // namespace engine
