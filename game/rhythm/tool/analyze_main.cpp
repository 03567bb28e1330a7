// zarvo-analyze FILE [--json]: decodes a song and prints its offline analysis; timings go to stderr.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "engine/audio/audio_file.h"
#include "game/rhythm/analysis/song_analysis.h"
#include "game/rhythm/tool/analysis_report.h"

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

constexpr const char* kUsage =
    "Usage: zarvo-analyze FILE [--json]\n"
    "Decodes a song (WAV, FLAC, OGG Vorbis or Opus, MP3) and prints its analysis: frames, tempo,\n"
    "beats, onsets per band and segment changes; --json prints them as JSON. Timings go to stderr.\n";

int Fail(const std::string& message) {
    std::cerr << "zarvo-analyze: " << message << "\n";
    return 1;
}

int Run(const std::string& path, bool json) {
    using namespace MX::Rhythm;
    using engine::DecodeAudioFile;
    using engine::DecodedAudio;
    const auto decodeStart = Clock::now();
    std::string error;
    std::optional<DecodedAudio> audio = DecodeAudioFile(path, error);
    if (!audio) return Fail("cannot decode " + path + ": " + error);
    if (audio->frames == 0) return Fail(path + " holds no audio samples (empty, truncated or damaged)");
    const double decodeMs = Milliseconds(decodeStart);
    if (audio->Truncated()) {
        // A damaged stream may claim the largest length there is; that is no length at all.
        const bool claimed = audio->reportedFrames < INT64_MAX;
        std::cerr << "zarvo-analyze: " << path << " ends early: decoded " << audio->frames << " sample frames of "
                  << (claimed ? std::to_string(audio->reportedFrames) : std::string("an unreadable length"))
                  << (audio->readError.empty() ? "" : " (" + audio->readError + ")")
                  << "; analysing what was decoded\n";
    }

    const auto analysisStart = Clock::now();
    auto analyzer = std::make_unique<FrameAnalyzer>();
    const std::atomic<bool> never{false};
    AnalyzeSong(*analyzer, audio->samples.samples(), audio->channels, audio->sampleRate, never);
    const double analysisMs = Milliseconds(analysisStart);

    if (json) {
        PrintJson(std::cout, *analyzer);
    } else {
        PrintText(std::cout, *analyzer);
    }
    const double seconds = static_cast<double>(audio->frames) / audio->sampleRate;
    std::fprintf(stderr, "decode: %.1f ms, analysis: %.1f ms, for %.1f s of audio (%.0fx real time)\n", decodeMs,
                 analysisMs, seconds, seconds * 1000 / (decodeMs + analysisMs));
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::string path;
    bool json = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--json") {
            json = true;
        } else if (path.empty() && !arg.starts_with("--")) {
            path = arg;
        } else {
            return Fail("usage: zarvo-analyze FILE [--json]");
        }
    }
    if (path.empty()) return Fail("usage: zarvo-analyze FILE [--json]");
    try {
        return Run(path, json);
    } catch (const std::bad_alloc&) {
        return Fail("not enough memory to decode " + path);
    } catch (const std::exception& e) {
        return Fail(std::string("analysis failed: ") + e.what());
    }
}
