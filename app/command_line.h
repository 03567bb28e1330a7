#pragma once
// The zarvo command line.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/application.h"

namespace zarvo {

// Save the picture of frame `frame` (1 is the first) as a PNG at `path`.
struct ScreenshotRequest {
    std::uint64_t frame = 0;
    std::string path;
};

struct CommandLine {
    bool headless = false;
    std::uint64_t frames = 0;  // 0: not given, until quit (the parser refuses 0)
    std::string dataDir;       // empty: the XDG folders
    std::string inputScript;   // empty: no scripted input
    std::string stateHashes;   // empty: no state hash log
    bool debug = false;
    bool drawEveryFrame = false;  // headless: draw every frame, not only the captured ones
    engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer;
    std::optional<ScreenshotRequest> screenshot;
    std::optional<std::uint64_t> seed;  // none: the random source is seeded from the clock
    bool help = false;
    bool version = false;
};

// The parsed options, or nullopt with `error` set.
std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error);
std::string Usage();

}  // namespace zarvo
