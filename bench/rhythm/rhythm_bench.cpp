// Decoding and analysing a generated 3-minute 44.1 kHz stereo MP3: time per stage, how many times faster
// than real time, and the peak memory of one decode plus analysis.
//
// rhythm_bench [--song=PATH] [benchmark flags]: uses the MP3 at PATH, writing it first when missing.
// rhythm_bench --write-song=PATH [--seconds=N]: only writes the song, N seconds long, as an MP3 or (for a
// PATH ending in ".wav") a 16-bit WAV (for compare_aubio.sh).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/rhythm/song_synth.h"
#include "engine/audio/audio_file.h"
#include "game/rhythm/analysis/song_analysis.h"

namespace MX::Rhythm::Bench {
namespace {

using engine::DecodeAudioFile;
using engine::DecodedAudio;
using engine::WriteAudioFile;

std::string songPath;

// An MP3, or a 16-bit WAV when the path ends in ".wav".
void WriteSong(const std::string& path, double seconds = kSongSeconds) {
    const std::vector<float> song = SynthesizeSong(seconds);
    const auto format = path.ends_with(".wav") ? engine::AudioFileFormat::WavPcm16 : engine::AudioFileFormat::Mp3;
    std::string error;
    if (!WriteAudioFile(path, song, kSongChannels, kSongRate, format, error)) {
        throw std::runtime_error("cannot write " + path + ": " + error);
    }
}

DecodedAudio Decode() {
    std::string error;
    std::optional<DecodedAudio> audio = DecodeAudioFile(songPath, error);
    if (!audio) throw std::runtime_error("cannot decode " + songPath + ": " + error);
    return std::move(*audio);
}

void Analyze(const DecodedAudio& audio) {
    static const std::atomic<bool> never{false};
    FrameAnalyzer analyzer;
    AnalyzeSong(analyzer, audio.samples.samples(), audio.channels, audio.sampleRate, never);
    benchmark::DoNotOptimize(analyzer.beatTracker().beatIndices().data());
}

double SongSeconds(const DecodedAudio& audio) { return static_cast<double>(audio.frames) / audio.sampleRate; }

// Seconds of song per second of work, that is the factor faster than real time.
void SetRealTimeRatio(benchmark::State& state, double songSeconds) {
    state.counters["x_realtime"] = benchmark::Counter(songSeconds, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_Decode(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        const DecodedAudio audio = Decode();
        seconds = SongSeconds(audio);
    }
    SetRealTimeRatio(state, seconds);
}

void BM_Analyze(benchmark::State& state) {
    const DecodedAudio audio = Decode();
    for (auto _ : state) Analyze(audio);
    SetRealTimeRatio(state, SongSeconds(audio));
    state.counters["per_frame"] = benchmark::Counter(
        FrameCount(audio.frames), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_DecodeAndAnalyze(benchmark::State& state) {
    double seconds = 0;
    for (auto _ : state) {
        const DecodedAudio audio = Decode();
        Analyze(audio);
        seconds = SongSeconds(audio);
    }
    SetRealTimeRatio(state, seconds);
}

BENCHMARK(BM_Decode)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_Analyze)->Unit(benchmark::kMillisecond)->MinTime(2);
BENCHMARK(BM_DecodeAndAnalyze)->Unit(benchmark::kMillisecond)->MinTime(2);

// One decode and analysis in a fresh child process, so that the peak is theirs alone.
void ReportPeakMemory() {
    const pid_t child = fork();
    if (child == 0) {
        Analyze(Decode());
        _exit(0);
    }
    int status = 0;
    struct rusage usage {};
    wait4(child, &status, 0, &usage);
    std::printf("peak resident memory of one decode + analysis: %.1f MB\n",
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    std::fflush(stdout);
}

}  // namespace
}  // namespace MX::Rhythm::Bench

int main(int argc, char** argv) {
    using namespace MX::Rhythm::Bench;
    std::vector<char*> rest;
    double seconds = kSongSeconds;
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--seconds=", 0) == 0) seconds = std::stod(arg.substr(std::strlen("--seconds=")));
    }
    for (int i = 0; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--seconds=", 0) == 0) continue;
        if (arg.rfind("--write-song=", 0) == 0) {
            WriteSong(arg.substr(std::strlen("--write-song=")), seconds);
            return 0;
        }
        if (arg.rfind("--song=", 0) == 0) {
            songPath = arg.substr(std::strlen("--song="));
        } else {
            rest.push_back(argv[i]);
        }
    }
    std::filesystem::path temporary;
    if (songPath.empty()) {
        temporary = std::filesystem::temp_directory_path() / ("rhythm_bench_" + std::to_string(getpid()) + ".mp3");
        songPath = temporary.string();
    }
    if (!std::filesystem::exists(songPath)) WriteSong(songPath);

    ReportPeakMemory();
    int count = static_cast<int>(rest.size());
    benchmark::Initialize(&count, rest.data());
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (!temporary.empty()) std::filesystem::remove(temporary);
    return 0;
}
