#include "game/rhythm/analysis/beat_search.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

#include "game/rhythm/analysis/onset.h"
#include "game/rhythm/analysis/util.h"

namespace MX::Rhythm {
namespace {

constexpr int kUpsampling = 4;
constexpr int kUpsampled = kBeatWindow * kUpsampling;  // 1240 quarter frames
constexpr int kLags = 600;
constexpr int kGaps = 180;
constexpr int kOffsets = 100;
constexpr int kMinLength = 45;  // quarter frames: 160 bpm at 30 frames per second
constexpr int kMaxLength = 90;  // 80 bpm
// A window without a single onset by the bands' rule holds no beat: silence, a steady sound.
bool HoldsAnOnset(const std::array<float, kBeatWindow>& window) {
    for (int j = 1; j + 1 < kBeatWindow; ++j) {
        if (IsOnset(window, j)) return true;
    }
    return false;
}

// Sum of a[i] * b[i] in eight interleaved partial sums: a fixed order, so the result is the same on
// every run, and short dependency chains.
float Dot(const float* a, const float* b, int n) {
    float lanes[8] = {};
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        for (int k = 0; k < 8; ++k) lanes[k] += a[i + k] * b[i + k];
    }
    float sum = 0;
    for (; i < n; ++i) sum += a[i] * b[i];
    for (float lane : lanes) sum += lane;
    return sum;
}

// Doubles a lag below low and halves one above high, folding it into [low, high] where it can.
int Fold(int lag, int low, int high) {
    while (lag < low) lag *= 2;
    while (lag > high) lag /= 2;
    return lag;
}

void RepetitionScores(const std::array<float, kUpsampled>& up, std::array<float, kLags>& scores) {
    for (int lag = 0; lag < kLags; ++lag) {
        const int count = kUpsampled - lag;
        scores[lag] = 10.0f * Dot(up.data(), up.data() + lag, count) / static_cast<float>(count);
    }
}

// Scales the scores to the best lag from 40 on; returns that lag. A silent window scores 0 everywhere.
int NormalizeToBest(std::array<float, kLags>& scores) {
    int best = 40;
    for (int lag = 41; lag < kLags - 5; ++lag) {
        if (scores[lag] > scores[best]) best = lag;
    }
    const float top = scores[best];
    if (top == 0) {
        scores.fill(0);
    } else {
        for (float& score : scores) score /= top;
    }
    return best;
}

// Mean score of each gap and its multiples; returns the best gap from 45 to 178.
int GapScores(const std::array<float, kLags>& scores, std::array<float, kGaps>& gaps) {
    gaps.fill(0);
    for (int gap = kMinLength; gap < kGaps; ++gap) {
        float sum = 0;
        int count = 0;
        for (int lag = gap; lag < kLags; lag += gap, ++count) sum += scores[lag];
        gaps[gap] = sum / static_cast<float>(count);
    }
    int best = kMinLength;
    for (int gap = kMinLength + 1; gap < kGaps - 1; ++gap) {
        if (gaps[gap] > gaps[best]) best = gap;
    }
    return best;
}

std::vector<int> PickPeaks(const std::array<float, kLags>& scores, const std::array<float, kGaps>& gaps,
                           float threshold) {
    std::vector<int> peaks;
    for (int lag = 1; lag < kLags - 5; ++lag) {
        const int q = Fold(lag, kMinLength, kGaps - 1);
        const float weight = std::max(0.0f, gaps[q / 2] > gaps[q] ? gaps[q / 2] : gaps[q]);
        if (scores[lag] > scores[lag + 1] && scores[lag] * weight > threshold && scores[lag] > scores[lag - 1]) {
            peaks.push_back(lag);
        }
    }
    return peaks;
}

// The start offset (below 100 quarter frames) of the strongest grid of beats of the given length.
int BestOffset(const std::array<float, kUpsampled>& up, int length) {
    std::array<float, kOffsets> offsets{};
    for (int offset = 0; offset < kOffsets; ++offset) {
        float sum = 0;
        for (int i = 0; i <= kUpsampled - 1 - offset; i += length) sum += up[static_cast<std::size_t>(offset + i)];
        offsets[offset] = sum / static_cast<float>((kUpsampled - offset) / length);
    }
    int best = 0;
    for (int m = 1; m < kOffsets - 1; ++m) {
        if (offsets[m] > offsets[best] && offsets[m] > offsets[m - 1] && offsets[m] > offsets[m + 1]) best = m;
    }
    return best;
}

float SyncCorrection(int bestOffset, int length, float syncOld) {
    const float d = static_cast<float>(length - bestOffset % length) - syncOld;
    if (std::abs(d) > static_cast<float>(length) * 0.5f) return d > 0 ? -2.0f : 2.0f;
    if (d > 2) return 2.0f;
    if (d < -2) return -2.0f;
    return 0.0f;
}

}  // namespace

BeatSearchResult FindBeat(const BeatSearchInput& input) {
    if (!HoldsAnOnset(input.window)) {
        // No vote and no phase correction: a song without rhythm keeps having no tempo at all, and one that
        // pauses keeps the tempo it had.
        return {input.histogram, input.currentBeatLength, 0.0f};
    }
    std::array<float, kBeatWindow> window = input.window;
    Util::Smooth(window, 4);
    Util::Smooth(window, 4);
    std::fill_n(window.begin(), 5, 0.0f);
    std::fill_n(window.end() - 5, 5, 0.0f);

    std::array<float, kUpsampled> up{};
    Util::UpsampleSingnal(window, up, kUpsampling);

    std::array<float, kLags> scores{};
    RepetitionScores(up, scores);
    const int bestRepetition = NormalizeToBest(scores);
    std::array<float, kGaps> gaps{};
    const int bestGap = GapScores(scores, gaps);

    BeatSearchResult result;
    result.histogram = input.histogram;
    const int current = std::clamp(input.currentBeatLength, 0, kBeatHistogramSize - 1);
    const float threshold = input.histogram[static_cast<std::size_t>(current)] < 7 ? 0.25f : 0.425f;
    std::vector<int> peaks = PickPeaks(scores, gaps, threshold);
    if (peaks.empty() &&
        (scores[bestRepetition / 2] > 0.75f || (2 * bestRepetition < kLags && scores[2 * bestRepetition] > 0.75f))) {
        peaks.push_back(bestRepetition);
    }
    if (peaks.empty() && input.currentBeatLength <= 5) {
        peaks.push_back(Fold(bestGap, kMaxLength, kMaxLength));
    }
    peaks.insert(peaks.begin(), 0);

    auto& votes = result.histogram;
    for (std::size_t i = 0; i + 1 < peaks.size(); ++i) {
        const int difference = peaks[i + 1] - peaks[i];
        if (difference > 3) votes[static_cast<std::size_t>(Fold(difference, kMinLength, kMaxLength))] += 1;
    }
    int length = 1;
    for (int bin = 1; bin <= kMaxLength; ++bin) {
        if (votes[bin] > votes[length]) length = bin;
    }
    if (votes[length] > 15) {
        for (float& vote : votes) vote = std::clamp(vote - 7.0f, 0.0f, 7.0f);
    }
    result.currentBeatLength = length;
    result.syncCorrection = SyncCorrection(BestOffset(up, length), length, input.syncOld);
    return result;
}

}  // namespace MX::Rhythm
