#pragma once
// A fresh folder removed with everything in it when the test ends.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace engine::native::testing {

struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "zarvo-native-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~TempFolder() { std::filesystem::remove_all(path); }
};

}  // namespace engine::native::testing
