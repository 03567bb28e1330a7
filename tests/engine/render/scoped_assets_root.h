#pragma once
// A fresh assets folder made the resources root for one test, put back and removed after.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/resources/resources.h"

namespace engine::testing {

struct ScopedAssetsRoot {
    std::filesystem::path root;
    std::filesystem::path previous;

    explicit ScopedAssetsRoot(const std::string& subfolder) {
        char pattern[] = "/tmp/zarvo-assets-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root / subfolder);
        previous = Resources::Root();
        Resources::SetRoot(root);
    }
    ~ScopedAssetsRoot() {
        Resources::SetRoot(previous);
        std::filesystem::remove_all(root);
    }
    void Write(const std::filesystem::path& relative, const std::string& text) const { std::ofstream(root / relative) << text; }
};

}  // namespace engine::testing
