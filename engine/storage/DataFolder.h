#pragma once
// Where the player's data lives: the override (the --data-dir option), else $PLATFORMER_DATA_DIR,
// else $XDG_DATA_HOME/platformer, else $HOME/.local/share/platformer. Empty variables count as
// unset. The folder is created when missing; a failure to create it is logged, and the store that
// then cannot open its file keeps its values in memory.

#include <filesystem>

namespace engine {

inline constexpr const char* SETTINGS_FILE_NAME = "settings.sqlite";

// An empty path removes the override.
void SetDataFolderOverride(const std::filesystem::path& folder);
std::filesystem::path DataFolder();
// DataFolder() / SETTINGS_FILE_NAME.
std::filesystem::path SettingsFilePath();

}  // namespace engine
