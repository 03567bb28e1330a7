/*
 * Writes a finished analysis to a stream, as text lines or as one line of JSON. Both printers only
 * read the analyzer and take the tempo from FinalBpm and the band order from Bands, so the two
 * formats agree on them.
 */
#include "game/rhythm/tool/analysis_report.h"

#include <array>
#include <nlohmann/json.hpp>

namespace MX::Rhythm {
namespace {

// The pointers lead into the analyzer and are valid only while it lives; their order is the order
// of the output.
std::array<const AnalysisData*, 4> Bands(const FrameAnalyzer& analyzer) {
    return {&analyzer.low(), &analyzer.mid(), &analyzer.high(), &analyzer.all()};
}

// The analysed frame at which the beat tracker first searches (its 321st flux value).
constexpr int kFirstBeatSearchFrame = 330;

}  // namespace

float FinalBpm(const BeatTracker& tracker) {
    const auto frames = tracker.beatIndices();
    return frames.empty() ? 0.0f : tracker.beats()[frames.back()].bpm;
}

void PrintText(std::ostream& out, const FrameAnalyzer& analyzer) {
    const BeatTracker& tracker = analyzer.beatTracker();
    out << "frames: " << analyzer.totalFrames() << "\n";
    // Splits the two reasons for having no tempo: 329 frames are reported as too short, 330
    // without a beat as no beat found.
    if (analyzer.totalFrames() < kFirstBeatSearchFrame) {
        out << "bpm: none (the song is too short to find a tempo)\n";
    } else if (tracker.beatIndices().empty()) {
        out << "bpm: none (no beat found: the song is silent or has no rhythm)\n";
    } else {
        out << "bpm: " << FinalBpm(tracker) << "\n";
    }
    out << "beats (" << tracker.beatIndices().size() << "):";
    for (int frame : tracker.beatIndices()) out << ' ' << frame;
    out << "\n";
    for (const AnalysisData* band : Bands(analyzer)) {
        out << "onsets " << band->name() << " (" << band->onsets().Count() << ", frame:strength:rank):";
        for (const auto& [frame, onset] : band->onsets())
            out << ' ' << frame << ':' << onset.strength << ':' << onset.rank;
        out << "\n";
    }
    const Segmenter& segmenter = analyzer.segmenter();
    out << "changes (" << segmenter.changes().Count() << ", frame:value):";
    for (const auto& [frame, value] : segmenter.changes()) out << ' ' << frame << ':' << value;
    out << "\n";
}

void PrintJson(std::ostream& out, const FrameAnalyzer& analyzer) {
    const BeatTracker& tracker = analyzer.beatTracker();
    // The ordered kind keeps keys as inserted, where the plain one would sort them by name.
    nlohmann::ordered_json json;
    json["frames"] = analyzer.totalFrames();
    // Here 0 stands for no tempo; the text output gives the reason instead.
    json["bpm"] = FinalBpm(tracker);
    json["beats"] = nlohmann::ordered_json::array();
    for (int frame : tracker.beatIndices()) json["beats"].push_back(frame);
    // This reference points into json, whose ordered objects may move their members when a key is
    // added. "changes" is therefore added only after the last use of onsets.
    auto& onsets = json["onsets"] = nlohmann::ordered_json::object();
    for (const AnalysisData* band : Bands(analyzer)) {
        auto& list = onsets[band->name()] = nlohmann::ordered_json::array();
        for (const auto& [frame, onset] : band->onsets()) {
            list.push_back({{"frame", frame}, {"strength", onset.strength}, {"rank", onset.rank}});
        }
    }
    json["changes"] = nlohmann::ordered_json::array();
    for (const auto& [frame, value] : analyzer.segmenter().changes()) {
        json["changes"].push_back({{"frame", frame}, {"value", value}});
    }
    // Without an indent, dump writes a single line; numbers that are not finite come out as null.
    out << json.dump() << "\n";
}

}  // namespace MX::Rhythm
