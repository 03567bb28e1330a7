#pragma once
// A finished analysis as the cache keeps it: each band's values, the beats, the changes, the song's name,
// its length in frames, the fingerprint of its samples and the identity of its file. Only what a reload takes back is kept; the tracker's and the detector's working
// state is not, since a reused analysis never runs again.

#include <map>
#include <string>
#include <vector>

#include "game/rhythm/analysis/analysis_data.h"
#include "game/rhythm/analysis/beat.h"
#include "game/rhythm/analysis/frame_analyzer.h"
#include "game/rhythm/analysis/onset.h"
#include "game/rhythm/cache/file_identity.h"
#include "game/rhythm/cache/song_fingerprint.h"

namespace MX::Rhythm {

// One band's stored values, one per frame each.
struct StoredAnalysis {
    std::string name;
    std::vector<float> magnitude;
    std::vector<float> flux;
    std::vector<float> magnitudeSmooth;
    std::vector<float> magnitudeAvg;
    std::map<int, Onset> onsets;

    // A view over these values, in the form the bands take them back.
    AnalysisData View() const { return AnalysisData(name, magnitude, flux, magnitudeSmooth, magnitudeAvg, onsets); }
};

struct SongData {
    std::vector<StoredAnalysis> analyses;  // in the analyzer's band order
    std::vector<Beat> beats;               // ascending frames
    std::map<int, float> changes;          // frame -> value
    std::string name;                      // the clip's name
    int length = 0;                        // totalFrames
    SongFingerprint fingerprint;           // of the clip's samples
    FileIdentity file;                     // of the file it was decoded from, when it was

    // Whether this record is the analysis of that song: its name, length and fingerprint all agree.
    bool Describes(const std::string& clipName, int frames, const SongFingerprint& song) const {
        return name == clipName && length == frames && fingerprint == song;
    }
    // Whether this record is the analysis of the song in that file, known before the file is decoded.
    bool DescribesFile(const std::string& clipName, const FileIdentity& identity) const {
        return identity.Known() && name == clipName && file == identity;
    }

    // The record of a finished analysis of a song of `length` frames.
    static SongData Capture(const FrameAnalyzer& analyzer, std::string name, int length, SongFingerprint fingerprint,
                            FileIdentity file = {});
    // Gives the stored values back: each band of the same name, the tracker's beats and the detector's
    // changes. The analyzer must be prepared for `length` frames.
    void Restore(FrameAnalyzer& analyzer) const;
};

}  // namespace MX::Rhythm
