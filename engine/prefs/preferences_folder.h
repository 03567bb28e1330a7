#pragma once
// Where the game keeps its preferences unless told otherwise (--data-dir).

#include <filesystem>

namespace engine {

// $XDG_CONFIG_HOME/zarvo when XDG_CONFIG_HOME is an absolute path, else <home>/.config/zarvo,
// the home being $HOME or, when that is unset, the user's home from the password database;
// with no home at all, .config/zarvo below the working folder. Nothing is created.
std::filesystem::path DefaultPreferencesFolder();

// The persistent data folder by the same rules: $XDG_DATA_HOME/zarvo, else <home>/.local/share/zarvo.
std::filesystem::path DefaultDataFolder();

}  // namespace engine
