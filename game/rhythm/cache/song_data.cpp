/*
 * Moves a finished analysis between an analyzer and a record that owns its values. Capture copies
 * the spans of each band, so the record does not depend on the analyzer's life; Restore hands the
 * same parts back, bands first, then beats and changes.
 */
#include "game/rhythm/cache/song_data.h"

#include <utility>

namespace MX::Rhythm {
namespace {

std::vector<float> Copy(std::span<const float> values) { return {values.begin(), values.end()}; }

}  // namespace

SongData SongData::Capture(const FrameAnalyzer& analyzer, std::string name, int length, SongFingerprint fingerprint,
                           FileIdentity file) {
    SongData data;
    for (const AnalysisData* band : analyzer.Analyses()) {
        data.analyses.push_back(StoredAnalysis{band->name(), Copy(band->magnitude()), Copy(band->flux()),
                                               Copy(band->magnitudeSmooth()), Copy(band->magnitudeAvg()),
                                               std::map<int, Onset>(band->onsets().begin(), band->onsets().end())});
    }
    const BeatTracker& tracker = analyzer.beatTracker();
    // The frames in beatIndices pick the entries out of beats(). Their order is kept, and
    // DecodeSongData accepts a stored list only when its frames rise strictly.
    for (int frame : tracker.beatIndices()) data.beats.push_back(tracker.beats()[frame]);
    data.changes.insert(analyzer.segmenter().changes().begin(), analyzer.segmenter().changes().end());
    data.name = std::move(name);
    data.length = length;
    data.fingerprint = fingerprint;
    data.file = file;
    return data;
}

void SongData::Restore(FrameAnalyzer& analyzer) const {
    for (const StoredAnalysis& band : analyses) analyzer.RestoreAnalysis(band.View());
    analyzer.beatTracker().Init(beats);
    analyzer.segmenter().Init(changes);
}

}  // namespace MX::Rhythm
