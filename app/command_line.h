#pragma once
// The zarvo command line.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/application.h"

namespace zarvo {

struct CommandLine {
    bool headless = false;
    std::uint64_t frames = 0;  // 0: until quit
    std::string dataDir;       // empty: the XDG folders
    bool debug = false;
    engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
    bool help = false;
    bool version = false;
};

// The parsed options, or nullopt with `error` set.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);
std::string Usage();

}  // namespace zarvo
