// Damaged stored data, planted in the data folder of the real binary: each is reported, the game
// runs on, and every byte that was stored is still somewhere in the folder afterwards.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "run_zarvo.h"

namespace zarvo::e2e {
namespace {

constexpr const char* kPreferences = "preferences.json";
constexpr const char* kServices = "game-services.json";
constexpr const char* kTracksKey = "DEFAULT/MUSIC_MODE_TRACKS";
constexpr const char* kGiftKey = "DEFAULT/GIFT";

// A preferences file as the game writes it: the start counter at 5 and the given text entries.
std::string PreferencesWith(const std::map<std::string, std::string>& texts) {
    // The outer braces make an array holding one object, so the text entries can be pushed after
    // it. ordered_json keeps keys in the order given here, and the map hands over its texts sorted
    // by key, so a gift comes before a track list. The case below that cuts the text at a fixed
    // length depends on this.
    nlohmann::ordered_json entries = {{{"key", "QV_INTERNAL_DEFAULT/RUNS"}, {"type", "int"}, {"value", 5}}};
    for (const auto& [key, text] : texts) entries.push_back({{"key", key}, {"type", "string"}, {"value", text}});
    return nlohmann::ordered_json{{"version", 1}, {"entries", entries}}.dump(2) + "\n";
}

// Reads in binary, so comparisons are byte for byte. A missing file reads as an empty string,
// which matches none of the planted texts.
std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Reads the folder through the engine's own FileBackend. A missing key and an entry that is not
// text both come back as an empty string, so only a non-empty expected text proves that something
// is stored.
std::string StoredText(const std::filesystem::path& dataDir, const std::string& key) {
    const engine::PreferenceTable table = engine::FileBackend(dataDir).Load();
    const engine::PreferenceValue* value = table.Find(key);
    return value && std::holds_alternative<std::string>(*value) ? std::get<std::string>(*value) : std::string();
}

// One case of the test: planted is written before the run, and the fields after it say what must
// hold once the game has exited. An expectation map left empty checks nothing.
struct DamagedData {
    const char* what;
    std::map<std::string, std::string> planted;  // file name in the data folder -> its bytes
    std::string message;                         // what the game must say about it (nothing: it is not read)
    // Where an older .bad file is planted this needs two entries: the newly damaged file must go
    // to .bad.1, and the older copy must keep its bytes.
    std::map<std::string, std::string> keptAs;   // file afterwards -> the planted file whose bytes it holds
    int runsAfter;                               // the start counter the run leaves (what it read, plus one)
    std::map<std::string, std::string> entries;  // preference afterwards -> its text
    std::map<std::string, std::string> records;  // damaged record -> its text, under its key or "<key>/Backup"
    std::string scoresAfter;                     // the game-services file's scores afterwards (empty: not looked at)
};

// These texts must stay above kDamagedData: such variables are initialized in the order they are
// declared, and the table copies them.
const std::string kBrokenTracks = R"({"Tracks":[{"TrackId":"a1","Title":"Mine)";
const std::string kBrokenGift = R"({"IsTaken":tru)";
const std::string kOlderCopy = "an older damaged copy\n";
const std::string kTracks = R"({"Tracks":[]})";
// Spelled exactly as the game must write it back, key order and 180.0 included, because the stored
// list is compared as text.
const std::string kGoodTrack =
    R"({"TrackId":"a1","Title":"Mine","Progress":12.5,"Length":180.0,"FilePath":"/m/a.mp3"})";
const std::string kOtherTrack =
    R"({"TrackId":"b2","Title":"Yours","Progress":0.0,"Length":90.0,"FilePath":"/m/b.mp3"})";
// The bad track has text where the others have a number and stands between two good ones, so
// reading must go on past it and keep a1 before b2.
const std::string kTracksWithABadOne =
    R"({"Tracks":[)" + kGoodTrack + R"(,{"TrackId":"c3","Title":"Bad","Progress":"half"},)" + kOtherTrack + "]}";
const std::string kGoodTracks = R"({"Tracks":[)" + kGoodTrack + "," + kOtherTrack + "]}";

// runsAfter is 6 where the planted counter of 5 can still be read, otherwise 1. In the 1e999 case
// rfind finds the bracket that closes the entries, not the one inside the track text; the added
// entry has index 2, after the counter (0) and the tracks (1). The cut at 200 characters falls
// right after the opening quote of the gift's value: the counter before it is whole, the track
// list beyond it is gone, and the expected empty list comes from the run. 9.3e18 exceeds
// 9223372036854775807 and must be held to that.
const std::vector<DamagedData> kDamagedData = {
    {"preferences that are no JSON, beside an older damaged copy",
     {{kPreferences, "{\"version\": 1, \"entries\": [{\"key\": \"QV_INT"}, {"preferences.json.bad", kOlderCopy}},
     "[Preferences] Damaged file",
     {{"preferences.json.bad.1", kPreferences}, {"preferences.json.bad", "preferences.json.bad"}},
     1,
     {},
     {},
     ""},
    {"preferences with one entry of an unknown type",
     {{kPreferences,
       R"({"version": 1, "entries": [{"key": "QV_INTERNAL_DEFAULT/RUNS", "type": "int", "value": 5},
          {"key": "DEFAULT/IS_DAY", "type": "colour", "value": 3}]})"}},
     "dropped",
     {{"preferences.json.bad", kPreferences}},
     6,
     {},
     {},
     ""},
    {"a track list cut short",
     {{kPreferences, PreferencesWith({{kTracksKey, kBrokenTracks}})}},
     "[MX] - [MusicMode] - The saved track list could not be read",
     {},
     6,
     {{kTracksKey, kTracks}},
     {{kTracksKey, kBrokenTracks}},
     ""},
    {"a gift record cut short",
     {{kPreferences, PreferencesWith({{kGiftKey, kBrokenGift}, {kTracksKey, kTracks}})}},
     "",
     {},
     6,
     {{kTracksKey, kTracks}},
     {{kGiftKey, kBrokenGift}},
     ""},
    {"a game-services file cut short, beside an older damaged copy",
     {{kServices, R"({"scores": {"best": 12)"}, {"game-services.json.bad", kOlderCopy}},
     "The game-services file",
     {{"game-services.json.bad.1", kServices}, {"game-services.json.bad", "game-services.json.bad"}},
     1,
     {},
     {},
     ""},
    {"game services of the wrong types",
     {{kServices, R"({"scores": {"best": "twelve"}, "achievements": []})"}},
     "is damaged",
     {{"game-services.json.bad", kServices}},
     1,
     {},
     {},
     ""},
    {"a track list with one malformed track among good ones",
     {{kPreferences, PreferencesWith({{kTracksKey, kTracksWithABadOne}})}},
     "the track \"Bad\": ",
     {},
     6,
     {{kTracksKey, kGoodTracks}},
     {{kTracksKey, kTracksWithABadOne}},
     ""},
    {"preferences with a number past double range in one entry",
     {{kPreferences, PreferencesWith({{kTracksKey, kTracks}})
                         .replace(PreferencesWith({{kTracksKey, kTracks}}).rfind("]"), 0,
                                  R"(, {"key": "DEFAULT/VOLUME", "type": "float", "value": 1e999})")}},
     "/entries/2/value",
     {{"preferences.json.bad", kPreferences}},
     6,
     {{kTracksKey, kTracks}},
     {},
     ""},
    {"preferences cut short in their last entry",
     {{kPreferences, PreferencesWith({{kTracksKey, kTracks}, {kGiftKey, kBrokenGift}}).substr(0, 200)}},
     "cut short",
     {{"preferences.json.bad", kPreferences}},
     6,
     {{kTracksKey, kTracks}},
     {},
     ""},
    {"game services with bests past the 64-bit range and of the wrong shape",
     {{kServices, R"({"scores": {"best_scores": 9.3e18, "other": 1e300}, "achievements": [1, 2]})"}},
     "out of range",
     {{"game-services.json.bad", kServices}},
     1,
     {},
     {},
     R"({"best_scores":9223372036854775807,"other":9223372036854775807})"},
    {"an analysis cache file of noise",
     {{"Song.rthm", std::string("RTHM\x01\xff\x00garbage", 15)}},
     "",
     {{"Song.rthm", "Song.rthm"}},
     1,
     {},
     {},
     ""},
};

TEST(StoredData, DamagedDataIsReportedTheGameRunsOnAndNothingStoredIsLost) {
    for (const DamagedData& damaged : kDamagedData) {
        SCOPED_TRACE(damaged.what);
        TempDataDir data;
        for (const auto& [name, bytes] : damaged.planted) std::ofstream(data.path / name, std::ios::binary) << bytes;

        const RunResult run = RunZarvo("--headless --frames 60 --data-dir " + data.path.string());
        EXPECT_EQ(run.exitCode, 0) << run.output;
        // An empty message is found at position 0, so a case without one passes here whatever the
        // game prints.
        EXPECT_NE(run.output.find(damaged.message), std::string::npos) << run.output;

        for (const auto& [name, source] : damaged.keptAs) {
            EXPECT_EQ(Read(data.path / name), damaged.planted.at(source)) << name;
        }
        // The files the game wrote again are whole.
        for (const char* name : {kPreferences, kServices}) {
            if (!std::filesystem::exists(data.path / name)) continue;
            EXPECT_TRUE(nlohmann::json::accept(Read(data.path / name))) << name;
        }
        EXPECT_EQ(StoredRuns(data.path), damaged.runsAfter);
        if (!damaged.scoresAfter.empty()) {
            // dump() without arguments adds no spaces and nlohmann::json sorts its keys, which is
            // the form scoresAfter is given in.
            EXPECT_EQ(nlohmann::json::parse(Read(data.path / kServices))["scores"].dump(), damaged.scoresAfter);
        }
        for (const auto& [key, text] : damaged.entries) EXPECT_EQ(StoredText(data.path, key), text) << key;
        for (const auto& [key, text] : damaged.records) {
            // A record that nothing has written over is still under its own key; one that was
            // replaced, as the cut track list is, must be in the backup.
            EXPECT_TRUE(StoredText(data.path, key) == text || StoredText(data.path, key + "/Backup") == text) << key;
        }
    }
}

}  // namespace
}  // namespace zarvo::e2e
