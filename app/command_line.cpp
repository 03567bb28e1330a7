/*
 * Reads the arguments once from left to right into a CommandLine whose defaults stand for options
 * not given. The first bad argument ends the parse with a message in `error`, so the caller gets
 * either a complete result or none. Help and version are only flags here: parsing goes on after
 * them, and a later mistake still fails. When an option is repeated, its last value wins.
 */
#include "app/command_line.h"

#include <charconv>
#include <string_view>

namespace zarvo {
namespace {

// Names match exactly, including case, so "Linux" is refused; the caller words the error.
std::optional<engine::RuntimePlatform> PlatformByName(std::string_view name) {
    if (name == "linux") return engine::RuntimePlatform::LinuxPlayer;
    if (name == "android") return engine::RuntimePlatform::Android;
    if (name == "ios") return engine::RuntimePlatform::IPhonePlayer;
    return std::nullopt;
}

// "FRAME:PATH" with a frame of 1 or more and a non-empty path.
std::optional<ScreenshotRequest> ParseScreenshot(std::string_view text) {
    // The first colon ends the frame number, so the path may contain more: "10:a:b.png" is frame
    // 10 and path "a:b.png".
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos || colon + 1 >= text.size()) return std::nullopt;
    ScreenshotRequest request;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + colon, request.frame);
    // The number must fill all the text before the colon, which refuses "10x:p". An empty, signed
    // or overflowing number fails as well.
    if (ec != std::errc() || end != text.data() + colon || request.frame == 0) return std::nullopt;
    request.path = std::string(text.substr(colon + 1));
    return request;
}

}  // namespace

std::string Usage() {
    // Written by hand apart from the parser, so a new option has to be added in both places. The
    // text ends with its own line break.
    return "Usage: zarvo [options]\n"
           "  --headless         run without a window (chosen by itself when no display is reachable)\n"
           "  --frames N         stop after N frames (N from 1; 0 and negative counts are refused)\n"
           "  --data-dir DIR     keep settings and data in DIR instead of the XDG folders\n"
           "  --screenshot F:P   save frame F as a PNG at P (and stop there unless --frames says otherwise)\n"
"  --input FILE       play the scripted touches and keys in FILE (format: engine/input/input_script.h)\n"
           "  --seed N           seed the random source with N, so that a run can be replayed\n"
           "  --state-hash FILE  write a hash of the run's state to FILE every 60 frames (a second headless)\n"
           "  --draw-every-frame draw every headless frame, not only the captured ones\n"
           "  --debug            switch on framework logging and the debug objects\n"
           "  --platform NAME    run as linux (default), android or ios\n"
           "  --help             show this help\n"
           "  --version          show the version\n";
}

std::optional<CommandLine> ParseCommandLine(int argc, const char* const* argv, std::string& error) {
    CommandLine line;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Takes the next argument and moves `i` past it, so the loop does not read the value as an
        // option. The value is not inspected: "--input --debug" names a file called "--debug".
        // Only the last argument can lack one.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) {
                error = std::string(arg) + " needs a value";
                return std::nullopt;
            }
            return std::string_view(argv[++i]);
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--debug") {
            line.debug = true;
        } else if (arg == "--draw-every-frame") {
            line.drawEveryFrame = true;
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--version") {
            line.version = true;
        } else if (arg == "--frames" || arg == "--seed") {
            auto text = value();
            if (!text) return std::nullopt;
            std::uint64_t number = 0;
            const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), number);
            // The whole text must be decimal digits that fit 64 bits: "-5", "+5", "5x", "0x10" and
            // an empty value all fail here.
            if (ec != std::errc() || end != text->data() + text->size()) {
                error = std::string(arg) + " needs a whole number, not '" + std::string(*text) + "'";
                return std::nullopt;
            }
            // Zero would read as "no limit", which is not what was asked for.
            if (arg == "--frames" && number == 0) {
                error = "--frames needs a count from 1, not 0";
                return std::nullopt;
            }
            // Seed 0 is accepted, and being optional it stays distinct from no seed at all.
            if (arg == "--frames") line.frames = number;
            else line.seed = number;
        } else if (arg == "--screenshot") {
            auto text = value();
            if (!text) return std::nullopt;
            // ParseScreenshot does not say which part was wrong, so one message states the full
            // form for every failure.
            line.screenshot = ParseScreenshot(*text);
            if (!line.screenshot) {
                error = "--screenshot needs FRAME:PATH with a frame from 1, not '" + std::string(*text) + "'";
                return std::nullopt;
            }
        } else if (arg == "--data-dir" || arg == "--input" || arg == "--state-hash") {
            auto text = value();
            if (!text) return std::nullopt;
            // An empty name reads as "not given": the real home folders, no script, no log.
            if (text->empty()) {
                error = std::string(arg) + " needs a path, not an empty one";
                return std::nullopt;
            }
            (arg == "--input"        ? line.inputScript
             : arg == "--state-hash" ? line.stateHashes
                                     : line.dataDir) = std::string(*text);
        } else if (arg == "--platform") {
            auto text = value();
            if (!text) return std::nullopt;
            auto platform = PlatformByName(*text);
            if (!platform) {
                error = "unknown platform '" + std::string(*text) + "' (linux, android or ios)";
                return std::nullopt;
            }
            line.platform = *platform;
        } else {
            error = "unknown option '" + std::string(arg) + "'";
            return std::nullopt;
        }
    }
    return line;
}

}  // namespace zarvo
