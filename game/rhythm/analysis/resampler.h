#pragma once
// Band-limited resampling (a windowed sinc) of a song's samples, mixed to mono on the way, so that a song
// at any sample rate can be analysed at the rate the analysis constants assume.

#include <cstdint>
#include <span>
#include <vector>

namespace MX::Rhythm {

// Sample frames at toRate of a signal of `frames` sample frames at fromRate: floor(frames * toRate / fromRate).
std::int64_t ResampledLength(std::int64_t frames, int fromRate, int toRate);

// The same resampling of a mono signal that arrives in pieces: each output sample is given as soon as
// the input it reads has come, and equals what ResampleToMono gives for the whole signal.
class MonoResampler {
public:
    MonoResampler(int fromRate, int toRate);

    // Takes the next input samples and appends every output sample they complete to out.
    void Push(std::span<const float> mono, std::vector<float>& out);
    // The end of the input: appends the output samples still missing.
    void Finish(std::vector<float>& out);

private:
    void Emit(std::int64_t end, std::int64_t lastInput, std::vector<float>& out);

    int fromRate_;
    int toRate_;
    double step_;    // input samples per output sample
    double cutoff_;  // of the input's half rate
    double reach_;   // input samples each side of an output sample
    std::vector<float> held_;  // input from held index base_ on
    std::int64_t base_ = 0;
    std::int64_t inputs_ = 0;  // input samples taken
    std::int64_t next_ = 0;    // the next output sample
};

// The mean of the channels of each sample frame, resampled from fromRate to toRate (both above 0), with
// ResampledLength samples. Content above the lower rate's half is filtered out rather than folded back.
std::vector<float> ResampleToMono(std::span<const float> interleaved, int channels, int fromRate, int toRate);

}  // namespace MX::Rhythm
