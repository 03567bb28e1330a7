#pragma once
// A fresh assets folder made the resources root for one test, removed after.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/resources.h"

namespace engine::testing {

struct ScopedAssetsRoot {
    std::filesystem::path root;

    explicit ScopedAssetsRoot(const std::string& subfolder) {
        char pattern[] = "/tmp/zarvo-assets-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root / subfolder);
        Resources::SetRoot(root);
    }
    ~ScopedAssetsRoot() { std::filesystem::remove_all(root); }
    void Write(const std::filesystem::path& relative, const std::string& text) const { std::ofstream(root / relative) << text; }
};

}  // namespace engine::testing
