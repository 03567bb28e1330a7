#pragma once
// The offline analysis of a whole song held as interleaved samples, read in place.

#include <atomic>
#include <cstdint>
#include <span>

#include "game/rhythm/analysis/frame_analyzer.h"

namespace MX::Rhythm {

// Analyses frames first .. end - 1 of interleaved samples whose first readFrames sample frames the analysis
// may see (the rest, and anything past the samples, reads as zero). Frame i reads the fftWindowSize sample
// frames that end where it begins (the first ones for frames 0 and 1). Checks cancel before each frame and
// publishes each analysed frame in lastFrame when given; returns the number of frames analysed.
int AnalyzeFrameRange(FrameAnalyzer& analyzer, std::span<const float> interleaved, int channels, int first, int end,
                      std::int64_t readFrames, const std::atomic<bool>& cancel, std::atomic<int>* lastFrame = nullptr);

// Whole frames in a song of sampleFrames sample frames (at most INT_MAX).
int FrameCount(std::int64_t sampleFrames);

// Seconds per frame at the sample rate: 1 / (sampleRate / frameSpacing).
float FrameLength(int sampleRate);

// Analyses frames 0 .. frames - 1 of interleaved samples (channels per sample frame), fewer when the samples
// hold fewer whole frames. Frame i reads the fftWindowSize sample frames that end where it begins (the
// first ones for frames 0 and 1), zero past the end of the frames read. Checks cancel before each frame;
// returns the number of frames analysed. The analyzer must be prepared with Init.
int AnalyzeFrames(FrameAnalyzer& analyzer, std::span<const float> interleaved, int channels, int frames,
                  const std::atomic<bool>& cancel);

// The whole offline run over the song read at the analysis rate (SongStream, a block at a time): Init for every whole
// frame, every frame analysed, then the beats filled at the start and the end. Returns false when
// cancelled (the beats are then left unfilled). A song without channels or sample rate analyses as empty.
bool AnalyzeSong(FrameAnalyzer& analyzer, std::span<const float> interleaved, int channels, int sampleRate,
                 const std::atomic<bool>& cancel);

}  // namespace MX::Rhythm
