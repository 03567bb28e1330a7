#include "game/rhythm/analysis/analysis.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "engine/core/log.h"
#include "game/rhythm/analysis/util.h"

namespace MX::Rhythm {
namespace {

constexpr int kBins = 1024;  // magnitudes of one 2048-sample window
constexpr int kOnsetCapacity = 3000;

float At(const std::vector<float>& list, int index) { return list[static_cast<std::size_t>(index)]; }
float& At(std::vector<float>& list, int index) { return list[static_cast<std::size_t>(index)]; }

}  // namespace

Analysis::Analysis(int start, int end, std::string name)
    : name_(std::move(name)),
      analysisData_(name_, magnitude_, flux_, magnitudeSmooth_, magnitudeAvg_, onsets_),
      start_(start),
      end_(end) {
    onsetIndices.reserve(kOnsetCapacity);
}

void Analysis::Init(int frames) {
    totalFrames = std::max(frames, 0);
    onsetIndices.clear();
    onsets_.clear();
    for (auto* list : {&magnitude_, &magnitudeSmooth_, &flux_, &magnitudeAvg_}) {
        list->assign(static_cast<std::size_t>(totalFrames), 0.0f);
    }
    t1 = t2 = p1 = p2 = 0;
    valid_ = start_ >= 0 && start_ < kBins && start_ <= end_ && end_ <= kBins;
    if (!valid_) {
        engine::Log::Error("Invalid range for analysis " + name_ +
                           ". Range must be within fftWindowSize and start cannot come after end.");
    }
}

void Analysis::Resize(int frames) {
    totalFrames = std::max(frames, 0);
    for (auto* list : {&magnitude_, &magnitudeSmooth_, &flux_, &magnitudeAvg_}) {
        list->resize(static_cast<std::size_t>(totalFrames), 0.0f);
    }
}

void Analysis::Init(const AnalysisData& data) {
    // Copied first: data may be this band's own view.
    std::vector<float> magnitude(data.magnitude().begin(), data.magnitude().end());
    std::vector<float> flux(data.flux().begin(), data.flux().end());
    std::vector<float> smooth(data.magnitudeSmooth().begin(), data.magnitudeSmooth().end());
    std::vector<float> average(data.magnitudeAvg().begin(), data.magnitudeAvg().end());
    std::map<int, Onset> onsets(data.onsets().begin(), data.onsets().end());
    onsetIndices.clear();
    magnitude_ = std::move(magnitude);
    flux_ = std::move(flux);
    magnitudeSmooth_ = std::move(smooth);
    magnitudeAvg_ = std::move(average);
    onsets_ = std::move(onsets);
    t1 = t2 = p1 = p2 = 0;
}

void Analysis::Analyze(std::span<const float> spectrum, int index) {
    if (!valid_ || index < 0 || index >= totalFrames) return;
    At(magnitude_, index) = Util::Sum(spectrum, start_, end_);
    SmoothBehind(index);
    UpdateAverage(index);
    if (index >= 2) At(flux_, index) = At(magnitude_, index) - At(magnitude_, index - 1);
    DetectOnset(std::max(index - 7, 0));
    RankOnset(std::max(index - 62, 0));
}

// Five in-place passes of a 10-frame average at 5, 10, ... 25 frames behind the new one.
void Analysis::SmoothBehind(int index) {
    At(magnitudeSmooth_, index) = At(magnitude_, index);
    for (int back = 5; back <= 25; back += 5) {
        const int p = std::max(index - back, 0);
        const int first = std::max(p - 5, 1);
        const int last = std::min(p + 4, totalFrames - 1);
        float sum = 0;
        for (int j = first; j <= last; ++j) sum += At(magnitudeSmooth_, j);
        At(magnitudeSmooth_, p) = sum / 10.0f;
    }
}

// Tracks troughs and peaks of the smoothed energy 100 frames back and fills the average between the two
// envelopes up to the newest of them.
void Analysis::UpdateAverage(int index) {
    if (index == totalFrames - 1) {
        t2 = index;
        p2 = index;
    }
    const int j = std::max(index - 100, 1);
    if (j + 1 < totalFrames) {
        const float here = At(magnitudeSmooth_, j);
        const float before = At(magnitudeSmooth_, j - 1);
        const float after = At(magnitudeSmooth_, j + 1);
        if (here < before && here < after) {
            t1 = t2;
            t2 = j;
        }
        if (here > before && here > after) {
            p1 = p2;
            p2 = j;
        }
    }
    if (t1 != t2 && t2 < p2) {
        FillAverage(p1, t2);
        t1 = t2;
    } else if (p1 != p2 && p2 < t2) {
        FillAverage(t1, p2);
        p1 = p2;
    }
}

void Analysis::FillAverage(int from, int to) {
    const auto& s = magnitudeSmooth_;
    // The envelope through two points; flat where both are one frame, so no division by zero.
    const auto line = [&s](int a, int b, int k) {
        if (a == b) return At(s, a);
        return At(s, a) + (At(s, b) - At(s, a)) * static_cast<float>(k - a) / static_cast<float>(b - a);
    };
    for (int k = std::max(from, 0); k < to; ++k) {
        At(magnitudeAvg_, k) = 0.5f * (line(t1, t2, k) + line(p1, p2, k));
    }
}

void Analysis::DetectOnset(int j) {
    // Frame 0 holds no flux, and a song too short for neighbours has no onsets.
    const auto frames = std::min(flux_.size(), static_cast<std::size_t>(std::max(totalFrames, 0)));
    if (!IsOnset(std::span(flux_).first(frames), j)) return;
    onsets_[j] = Onset{j, At(flux_, j), 0};
    onsetIndices.push_back(j);
}

// Rank 6 - d for the smallest d (of 5 .. 1) whose d-th onsets before and after are both weaker or both
// more than 25 frames away; onset position 0 never counts as a neighbour.
void Analysis::RankOnset(int j) {
    const auto onset = onsets_.find(j);
    if (onset == onsets_.end()) return;
    const auto position = std::lower_bound(onsetIndices.begin(), onsetIndices.end(), j);
    if (position == onsetIndices.end() || *position != j) return;
    const int p = static_cast<int>(position - onsetIndices.begin());
    const int count = static_cast<int>(onsetIndices.size());
    const float flux = At(flux_, j);
    int rank = count - p;
    for (int d = 5; d >= 1; --d) {
        if (p - d < 1 || p + d >= count) continue;
        const int before = onsetIndices[static_cast<std::size_t>(p - d)];
        const int after = onsetIndices[static_cast<std::size_t>(p + d)];
        const bool stronger = flux > At(flux_, before) && flux > At(flux_, after);
        const bool isolated = before < j - 25 && after > j + 25;
        if (stronger || isolated) rank = 6 - d;
    }
    onset->second.rank = rank;
}

}  // namespace MX::Rhythm
