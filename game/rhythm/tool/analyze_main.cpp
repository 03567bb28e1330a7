// zarvo-analyze FILE [--json]: decodes a song through its offline analysis and prints the analysis; timings go
// to stderr.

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

#include "engine/audio/audio_stream.h"
#include "engine/audio/decoder_notes.h"
#include "game/rhythm/analysis/song_stream.h"
#include "game/rhythm/tool/analysis_report.h"

namespace {

using Clock = std::chrono::steady_clock;

// The steady clock does not jump when the system time is set, so a span cannot turn negative.
double Milliseconds(Clock::time_point since) {
    return std::chrono::duration<double, std::milli>(Clock::now() - since).count();
}

constexpr const char* kUsage =
    "Usage: zarvo-analyze FILE [--json]\n"
    "Decodes a song (WAV, FLAC, OGG Vorbis or Opus, MP3) and prints its analysis: frames, tempo,\n"
    "beats, onsets per band and segment changes; --json prints them as JSON. Timings go to stderr.\n";

// Returns the exit code 1, so a caller can report and leave in one statement; the message stays
// out of stdout.
int Fail(const std::string& message) {
    std::cerr << "zarvo-analyze: " << message << "\n";
    return 1;
}

int Run(const std::string& path, bool json) {
    using namespace MX::Rhythm;
    std::string error;
    auto analyzer = std::make_unique<FrameAnalyzer>();
    double decodeMs = 0;
    double analysisMs = 0;
    // Declared outside the block because its frame counts, read error and silenced samples are
    // reported after the loop.
    std::unique_ptr<engine::AudioStream> audio;
    {
        // The song streams through the analysis a block at a time: it is never held whole.
        const engine::DecoderNotesMuted muted;
        // The clock starts before Open, so opening the file counts as decoding.
        auto since = Clock::now();
        audio = engine::AudioStream::Open(path, error);
        if (!audio) return Fail("cannot decode " + path + ": " + error);
        SongStream stream(*analyzer, audio->channels(), audio->sampleRate(), audio->reportedFrames());
        for (;;) {
            const std::span<const float> block = audio->Next();
            decodeMs += Milliseconds(since);
            // Each span ends where the next begins: the time in Next goes to decoding, the time in
            // Push to analysis. The reset stands before the break so that Finish is timed from the
            // end of the last read.
            since = Clock::now();
            if (block.empty()) break;
            stream.Push(block);
            analysisMs += Milliseconds(since);
            since = Clock::now();
        }
        // An empty block ends the loop whether the song is over or was refused, so the cause is
        // asked for afterwards, before Finish completes the analysis.
        if (!audio->refusal().empty()) return Fail("cannot decode " + path + ": " + audio->refusal());
        if (audio->frames() == 0) return Fail(path + " holds no audio samples (empty, truncated or damaged)");
        stream.Finish();
        analysisMs += Milliseconds(since);
    }
    // An early end is only a warning: the decoded part is still printed and the exit code stays 0.
    // Going to stderr, the note cannot spoil the JSON on stdout.
    if (audio->Truncated()) {
        // A damaged stream may claim the largest length there is; that is no length at all.
        const bool claimed = audio->reportedFrames() < INT64_MAX;
        std::cerr << "zarvo-analyze: " << path << " ends early: decoded " << audio->frames() << " sample frames of "
                  << (claimed ? std::to_string(audio->reportedFrames()) : std::string("an unreadable length"))
                  << (audio->readError().empty() ? "" : " (" + audio->readError() + ")")
                  << "; analysing what was decoded\n";
    }
    if (audio->silencedSamples() > 0) {
        std::cerr << "zarvo-analyze: " << path << " holds " << audio->silencedSamples()
                  << " samples that are no numbers; analysing them as silence\n";
    }

    if (json) {
        PrintJson(std::cout, *analyzer);
    } else {
        PrintText(std::cout, *analyzer);
    }
    const double seconds = static_cast<double>(audio->frames()) / audio->sampleRate();
    // For 180 s of audio, 900 ms of decoding and 300 ms of analysis give 180 * 1000 / 1200, or
    // 150x real time.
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
        // Help wins as soon as it is reached, but an argument before it that is not accepted has
        // already ended the run.
        if (arg == "--help" || arg == "-h") {
            std::cout << kUsage;
            return 0;
        }
        if (arg == "--json") {
            json = true;
        } else if (path.empty() && !arg.starts_with("--")) {
            // The first argument without two leading dashes is the song, so "-a.wav" is taken as a
            // file name. A second name or an unknown option ends in the usage error.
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
