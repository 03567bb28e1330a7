// Cost of mixing 64 voices into one 1,024-frame stereo buffer at 48 kHz: stereo clips at 44.1 kHz (so
// every voice resamples), each with its own pitch, looping, through a group of a three-level mixer, and
// the heap allocations the mixing makes. "budget" is the share of the buffer's own duration (21.3 ms)
// that mixing it takes on this core.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/pools/allocation_counter.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/mixer.h"

namespace {

constexpr int kOutputRate = 48000;
constexpr int kFrames = 1024;
constexpr int kVoices = 64;

void BM_Mix64Voices(benchmark::State& state) {
    engine::Mixer mixer(kOutputRate, 2);
    engine::AudioMixer layout;
    layout.Load(nlohmann::ordered_json::parse(R"({"Groups": [{"Name": "Master", "Children": [
        {"Name": "Sound", "Volume": -3, "Children": [{"Name": "Effects"}, {"Name": "UI"}]}, {"Name": "Music"}]}]})"));
    layout.Apply(mixer);

    std::vector<float> samples(2 * 44100);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<float>((i * 7919) % 2000) / 2000.0f - 0.5f;
    const auto clip = engine::AudioClip::Create("noise", samples, 2, 44100);
    std::vector<std::shared_ptr<engine::Voice>> voices;
    for (int i = 0; i < kVoices; ++i) {
        auto voice = std::make_shared<engine::Voice>();
        voice->SetClip(clip);
        voice->SetLoop(true);
        voice->SetPitch(0.8f + 0.01f * static_cast<float>(i));
        voice->SetVolume(0.02f);
        voice->SetGroup(layout.GroupIndex({i % 2 ? "Effects" : "UI"}));
        voice->Play();
        mixer.Add(voice);
        voices.push_back(voice);
    }

    std::vector<float> out(2 * kFrames);
    const long before = zarvo::bench::AllocationCount();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        mixer.Mix(out);
        benchmark::DoNotOptimize(out.data());
    }
    const std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
    const double allocations = static_cast<double>(zarvo::bench::AllocationCount() - before);
    state.counters["allocations_per_buffer"] = benchmark::Counter(allocations / static_cast<double>(state.iterations()));
    const double bufferSeconds = static_cast<double>(kFrames) / kOutputRate;
    state.counters["budget_percent"] = spent.count() / static_cast<double>(state.iterations()) / bufferSeconds * 100.0;
}
BENCHMARK(BM_Mix64Voices)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
