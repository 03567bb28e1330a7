#pragma once
// Runs the zarvo binary headless and collects what it printed (stdout and stderr together).

#include <cstdio>
#include <filesystem>
#include <string>
#include <variant>

#include "engine/prefs/file_backend.h"
#include "engine/prefs/preference_table.h"

namespace zarvo::e2e {

struct RunResult {
    int exitCode = -1;
    std::string output;
};

inline RunResult RunZarvo(const std::string& arguments) {
    const std::string command = std::string("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ") + ZARVO_BINARY + " " +
                                arguments + " 2>&1";
    RunResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, read);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

// The start counter as the last run left it in the data folder's preferences file.
inline int StoredRuns(const std::filesystem::path& dataDir) {
    const engine::PreferenceTable table = engine::FileBackend(dataDir).Load();
    const engine::PreferenceValue* runs = table.Find("QV_INTERNAL_DEFAULT/RUNS");
    return runs && std::holds_alternative<std::int32_t>(*runs) ? std::get<std::int32_t>(*runs) : 0;
}

// A fresh data folder, removed at the end of the test.
struct TempDataDir {
    std::filesystem::path path;
    TempDataDir() {
        char pattern[] = "/tmp/zarvo-e2e-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempDataDir() { std::filesystem::remove_all(path); }
};

}  // namespace zarvo::e2e
