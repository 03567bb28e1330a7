#pragma once
// A live read-only view of one band's results. It holds the band's lists by reference, so it stays valid
// across Init (which resizes them) for as long as the band exists.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "game/rhythm/analysis/onset.h"
#include "game/rhythm/analysis/read_only_dictionary.h"

namespace MX::Rhythm {

class AnalysisData {
public:
    AnalysisData(const std::string& name, const std::vector<float>& magnitude, const std::vector<float>& flux,
                 const std::vector<float>& magnitudeSmooth, const std::vector<float>& magnitudeAvg,
                 const std::map<int, Onset>& onsets)
        : name_(&name),
          magnitude_(&magnitude),
          flux_(&flux),
          magnitudeSmooth_(&magnitudeSmooth),
          magnitudeAvg_(&magnitudeAvg),
          onsets_(onsets) {}

    const std::string& name() const { return *name_; }
    // One value per frame each.
    std::span<const float> magnitude() const { return *magnitude_; }
    std::span<const float> flux() const { return *flux_; }
    std::span<const float> magnitudeSmooth() const { return *magnitudeSmooth_; }
    std::span<const float> magnitudeAvg() const { return *magnitudeAvg_; }
    // Frame -> onset.
    const ReadOnlyDictionary<int, Onset>& onsets() const { return onsets_; }
    // The onset at that frame, or nothing.
    std::optional<Onset> GetOnset(int index) const { return onsets_.TryGetValue(index); }

private:
    const std::string* name_;
    const std::vector<float>* magnitude_;
    const std::vector<float>* flux_;
    const std::vector<float>* magnitudeSmooth_;
    const std::vector<float>* magnitudeAvg_;
    ReadOnlyDictionary<int, Onset> onsets_;
};

}  // namespace MX::Rhythm
