#pragma once
// A song's offline analysis fed as the song decodes, block by block, so that no one holds the whole
// song for it: each block is mixed to mono at the analysis rate (resampled when the song has another)
// and every frame whose window has come is analysed. Only the windows still to be read are kept. The
// result is the same as AnalyzeSong over the whole song.

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "game/rhythm/analysis/frame_analyzer.h"
#include "game/rhythm/analysis/resampler.h"

namespace MX::Rhythm {

class SongStream {
public:
    // Prepares analyzer (Init) for a song of channels and sampleRate (both above 0) expected to hold about
    // expectedFrames sample frames; the length is a guess that the stream corrects as it goes.
    SongStream(FrameAnalyzer& analyzer, int channels, int sampleRate, std::int64_t expectedFrames);

    // Takes the next interleaved sample frames and analyses every frame they complete, except the last
    // frame known so far (whether it is the song's last shows only later).
    void Push(std::span<const float> interleaved);
    // The end of the song: sets its length, analyses the frames left and, when tempo is tracked, fills
    // the beats at the start and the end. Returns the song's frame count.
    int Finish();

    // Frames analysed so far.
    int analysedFrames() const { return next_; }

private:
    void Analyze(int frame, std::int64_t readSamples);

    FrameAnalyzer& analyzer_;
    int channels_;
    std::unique_ptr<MonoResampler> resampler_;  // when the song has another rate than the analysis
    std::vector<float> mixed_;                  // a block mixed to mono at the song's rate
    std::vector<float> held_;                   // mono at the analysis rate, from sample base_ on
    std::vector<float> window_;
    std::int64_t base_ = 0;
    std::int64_t samples_ = 0;  // at the analysis rate, taken so far
    int next_ = 0;              // the next frame to analyse
};

}  // namespace MX::Rhythm
