// The analysis cache: its file format, its place in the data folder and its use by Velunor.

#include "game/rhythm/cache/analysis_cache.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/capturing_log_sink.h"
#include "game/rhythm/cache/fnv_hash.h"
#include "game/rhythm/cache/song_data_format.h"
#include "tests/game/rhythm/velunor_fixture.h"

namespace MX::Rhythm {
namespace {

namespace fs = std::filesystem;

// A record with at least one entry of each kind. Its length is 3, so every per-frame list has
// three values and the frame indices 0 to 2 are valid. Some values serve as landmarks that the
// damage cases search for: 6.0 ends a list of "all", 5 is the onset's rank, 120 is in the beats
// and -2.5 is the change. Reusing one of them earlier in the record would make Find stop at the
// wrong place.
SongData SmallRecord() {
    SongData data;
    data.length = 3;
    data.analyses.push_back(StoredAnalysis{"low", {1, 2, 3}, {0, 0, 1}, {1, 1, 2}, {0.5f, 0.5f, 0.5f},
                                           {{2, Onset{2, 1.0f, 5}}}});
    data.analyses.push_back(StoredAnalysis{"all", {4, 5, 6}, {0, 0, 1}, {4, 4, 5}, {1, 1, 1}, {}});
    data.beats = {Beat{1.5f, 120, 0}, Beat{1.5f, 120, 2}};
    data.changes = {{1, -2.5f}};
    data.name = "song";
    data.fingerprint = SongFingerprint{44100, 2, 4410, 0x0123456789abcdefull};
    data.file = FileIdentity{12345, 1'700'000'000'123'456'789, 0xfedcba9876543210ull};
    return data;
}

// The record's trailing checksum, made to match the bytes before it again, so that the checks behind it
// are reached.
void Reseal(std::vector<std::uint8_t>& bytes) {
    // The "empty" case leaves no room for a checksum, and the size minus 8 would wrap around.
    if (bytes.size() < 8) return;
    const std::uint64_t hash = FnvHash(std::span(bytes).first(bytes.size() - 8));
    // The checksum is stored with its lowest byte first and covers all bytes before it.
    for (int i = 0; i < 8; ++i) bytes[bytes.size() - 8 + i] = static_cast<std::uint8_t>(hash >> (8 * i));
}

// Distance from the end of the record to its length field. The fields behind the length have fixed
// sizes, so counting from the end works whatever the size of the lists before it.
constexpr std::size_t kLengthFromEnd = 4 + 24 + 24 + 8;  // the length, the fingerprint, the file, the checksum

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Overwrites four bytes in place, lowest byte first, so the record keeps its size. The caller must
// pass an offset with four bytes left behind it.
void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The byte offset of the first occurrence of a little-endian 32-bit value after the header.
std::size_t Find(const std::vector<std::uint8_t>& bytes, std::uint32_t value) {
    // The first 8 bytes are the magic and the version. The search goes byte by byte because names
    // such as "low" have lengths that are no multiple of four, so later values need not be
    // aligned.
    for (std::size_t at = 8; at + 4 <= bytes.size(); ++at) {
        std::uint32_t here = 0;
        for (int i = 0; i < 4; ++i) here |= static_cast<std::uint32_t>(bytes[at + i]) << (8 * i);
        if (here == value) return at;
    }
    ADD_FAILURE() << "value not found";
    return 0;
}

TEST(SongDataFormat, RoundTripKeepsEveryMember) {
    const SongData data = SmallRecord();
    const std::optional<SongData> back = DecodeSongData(Bytes(EncodeSongData(data)));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->analyses.size(), 2u);
    EXPECT_EQ(back->analyses[0].name, "low");
    EXPECT_EQ(back->analyses[0].magnitudeSmooth, data.analyses[0].magnitudeSmooth);
    EXPECT_EQ(back->analyses[0].magnitudeAvg, data.analyses[0].magnitudeAvg);
    EXPECT_EQ(back->analyses[0].onsets.at(2).rank, 5);
    EXPECT_EQ(back->beats.size(), 2u);
    EXPECT_EQ(back->beats[1].index, 2);
    EXPECT_EQ(back->changes, data.changes);
    EXPECT_EQ(back->name, "song");
    EXPECT_EQ(back->length, 3);
    EXPECT_EQ(back->fingerprint, data.fingerprint);
    EXPECT_EQ(back->file, data.file);
    // Encoding the decoded record again has to give the same bytes, which also covers stored
    // members not compared above, such as the onset's strength.
    EXPECT_EQ(EncodeSongData(*back), EncodeSongData(data));
}

TEST(SongDataFormat, DamagedForeignOrInconsistentBytesAreNoRecord) {
    const std::vector<std::uint8_t> good = Bytes(EncodeSongData(SmallRecord()));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> damage;
    };
    // Each case changes one thing in a good record. Versions on both sides of the current one are
    // refused, so a change of the format needs a new version number and older files are then
    // analysed again. The length field set to 0xFFFFFFFF reads as -1, and a frame index of 3 is
    // already outside a song of 3 frames.
    const Case cases[] = {
        {"empty", [](auto& b) { b.clear(); }},
        {"foreign magic", [](auto& b) { b[0] = 'X'; }},
        {"other version", [](auto& b) { PutU32(b, 4, kSongDataVersion + 1); }},
        {"the version without the file", [](auto& b) { PutU32(b, 4, kSongDataVersion - 1); }},
        {"cut short", [](auto& b) { b.resize(b.size() - 1); }},
        {"cut in half", [](auto& b) { b.resize(b.size() / 2); }},
        {"bytes after the record", [](auto& b) { b.push_back(0); }},
        {"band count beyond the bytes", [](auto& b) { PutU32(b, 8, 0xFFFFFFFF); }},
        {"length not the lists' size", [](auto& b) { PutU32(b, b.size() - kLengthFromEnd, 4); }},
        {"negative length", [](auto& b) { PutU32(b, b.size() - kLengthFromEnd, 0xFFFFFFFF); }},
        {"non-finite value", [&](auto& b) { PutU32(b, Find(b, std::bit_cast<std::uint32_t>(6.0f)), std::bit_cast<std::uint32_t>(nan)); }},
        {"onset outside the song", [](auto& b) { PutU32(b, Find(b, 5) - 8, 3); }},  // onset index before strength, rank 5
        {"a beat repeated", [](auto& b) { PutU32(b, Find(b, std::bit_cast<std::uint32_t>(120.0f)) + 4, 2); }},
        {"change outside the song", [](auto& b) { PutU32(b, Find(b, std::bit_cast<std::uint32_t>(-2.5f)) - 4, 9); }},
        {"two bands of one name", [](auto& b) {
             // Both names have three letters, so the copy shifts nothing and the repeated name is
             // the only damage.
             const std::string text(b.begin(), b.end());
             std::memcpy(b.data() + text.find("all"), "low", 3);
         }},
    };
    // Without this check a decoder that refuses everything would pass all the cases below.
    ASSERT_TRUE(DecodeSongData(good));
    for (const Case& c : cases) {
        std::vector<std::uint8_t> bytes = good;
        c.damage(bytes);
        // With a matching checksum the refusal has to come from the check that the case is meant
        // for.
        Reseal(bytes);
        EXPECT_FALSE(DecodeSongData(bytes)) << c.what;
    }
    // A single flipped bit anywhere, in a value the checks above could not tell from a good one too.
    for (std::size_t at = 0; at < good.size(); ++at) {
        // These bytes are not resealed, so the checksum has to notice the change. The loop also
        // covers the eight checksum bytes themselves.
        std::vector<std::uint8_t> bytes = good;
        bytes[at] ^= 0x10;
        EXPECT_FALSE(DecodeSongData(bytes)) << "bit flipped at " << at;
    }
}

TEST(AnalysisCache, FilesStayDirectlyInsideTheFolder) {
    const fs::path folder = "/data/zarvo";
    // The explicit length of 5 keeps the zero byte and the "x" behind it; without it the string
    // would end at the zero.
    for (const std::string& name : std::vector<std::string>{"a/b", "../up", std::string("nul\0x", 5), "tab\there", "back\\slash"}) {
        const fs::path path = CachePath(folder, name);
        EXPECT_EQ(path.parent_path(), folder) << name;
        EXPECT_EQ(path.extension(), ".rthm");
    }
    EXPECT_EQ(CachePath(folder, "a/b").filename(), "a_b.rthm");
}

TEST(AnalysisCache, LongNamesAreCutWithinTheFileSystemsLimitAndKeptApart) {
    const fs::path folder = "/data/zarvo";
    // 239 + 5 + 11 = 255, so this is the longest name that is kept whole, and the 240 below is the
    // first one to be cut.
    const std::string longest(239, 'x');  // with ".rthm" and a write's ".tmp-XXXXXX", 255 bytes
    EXPECT_EQ(CachePath(folder, longest).filename(), longest + ".rthm");
    std::string accented;
    while (accented.size() < 250) accented += "\u00e9";
    for (const std::string& name : {std::string(240, 'x'), std::string(250, 'x') + "a", std::string(250, 'x') + "b",
                                    std::string(4000, 'x'), accented}) {
        const std::string file = CachePath(folder, name).filename().string();
        // The 11 bytes are the temporary suffix of a write. The limit has to hold for that longer
        // name too, or the file could be named but not written.
        EXPECT_LE(file.size() + 11, 255u) << name.size();
        EXPECT_EQ(file.substr(0, 100), name.substr(0, 100));
    }
    // The two names differ only in their last byte, which lies beyond the cut, so the shortened
    // name has to depend on the part that was cut off.
    EXPECT_NE(CachePath(folder, std::string(250, 'x') + "a"), CachePath(folder, std::string(250, 'x') + "b"));
    // No character is split.
    const std::string cut = CachePath(folder, accented).filename().string();
    // Each accented letter takes two bytes in UTF-8, so an odd number of bytes before the "~"
    // would mean half a letter.
    EXPECT_EQ(cut.substr(0, cut.find('~')).size() % 2, 0u);
}

// Velunor with the cache on: pre-calculated analyses stored and reused.
class VelunorCache : public Fixtures::VelunorTest {
protected:
    // The base SetUp has to run first, since velunor is used right after it. Both switches are on
    // before any song is loaded, so the first load already stores its analysis.
    void SetUp() override {
        VelunorTest::SetUp();
        velunor->setPreCalculate(true);
        velunor->setStoreAnalyses(true);
    }
    // Loads the clip; true when it was ready at once, from the cache.
    bool LoadReused(const std::shared_ptr<const engine::AudioClip>& clip) {
        velunor->NewSong(clip);
        // This has to be read before any stepping: a reused record makes the song ready within
        // NewSong, while a new analysis needs further steps. The stepping afterwards finishes the
        // load in either case, so that a following load can find the stored record.
        const bool atOnce = velunor->songLoaded();
        StepUntilLoaded();
        return atOnce;
    }
};

TEST_F(VelunorCache, AStoredAnalysisIsReusedOnlyForTheSameLength) {
    const auto song = Fixtures::ClickClip("song", 700);
    EXPECT_FALSE(LoadReused(song));
    const fs::path file = dataDir / "song.rthm";
    ASSERT_TRUE(fs::exists(file));
    std::vector<int> beats;
    for (const auto& [frame, beat] : velunor->beats()) beats.push_back(frame);

    EXPECT_TRUE(LoadReused(song));
    EXPECT_TRUE(velunor->analysisDone());
    EXPECT_EQ(velunor->lastFrame(), 700);
    std::vector<int> reused;
    for (const auto& [frame, beat] : velunor->beats()) reused.push_back(frame);
    EXPECT_EQ(reused, beats);
    // The message is sent once per load, for the reused analysis as for the calculated one.
    EXPECT_EQ(messages->Count("OnReadyToPlay"), 2);

    EXPECT_FALSE(LoadReused(Fixtures::ClickClip("song", 650)));  // same name, other length: analysed again
    EXPECT_EQ(velunor->totalFrames(), 650);
    std::string problem;
    EXPECT_EQ(Deserialize(dataDir, "song", problem)->length, 650);  // and stored over the old file
}

// A record is the analysis of one song: the same name, length and samples.
TEST_F(VelunorCache, OnlyTheVerySameSongReusesTheStoredAnalysis) {
    EXPECT_FALSE(LoadReused(Fixtures::ClickClip("song", 700)));
    // Another song of the same name and length: clicks elsewhere.
    const auto other = engine::AudioClip::Create("song", Fixtures::ClickTrack(700 * 1470, 2, 20000, 9000), 2, 44100);
    EXPECT_FALSE(LoadReused(other));
    EXPECT_TRUE(LoadReused(other));  // stored over the first one's record

    // Two names that map to one file.
    EXPECT_FALSE(LoadReused(Fixtures::ClickClip("a/b", 400)));
    // The file a_b.rthm exists by now, but it holds the record of "a/b". The name stored inside
    // the record gives that away, and the new analysis replaces it.
    EXPECT_FALSE(LoadReused(Fixtures::ClickClip("a_b", 400)));
    EXPECT_TRUE(LoadReused(Fixtures::ClickClip("a_b", 400)));

    // One flipped bit.
    const fs::path file = dataDir / "a_b.rthm";
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // The file is closed before it is opened again for writing below.
    in.close();
    bytes[bytes.size() / 2] ^= 0x01;
    // The temporary stream closes at the end of this statement, so the changed bytes are in the
    // file before the song is loaded.
    std::ofstream(file, std::ios::binary) << bytes;
    // Capturing starts only here, so warnings from the loads above cannot satisfy the check.
    engine::ScopedLogCapture log;
    EXPECT_FALSE(LoadReused(Fixtures::ClickClip("a_b", 400)));
    EXPECT_TRUE(log->Contains("The stored analysis of a_b cannot be used", engine::LogLevel::Warning));
}

TEST_F(VelunorCache, ADamagedFileIsAnalysedAgainWithAWarning) {
    // Nothing has been stored yet in this test, so the folder may not exist, and opening the file
    // would fail without it.
    fs::create_directories(dataDir);
    std::ofstream(dataDir / "song.rthm") << "RTHM but not really";
    engine::ScopedLogCapture log;
    EXPECT_FALSE(LoadReused(Fixtures::ClickClip("song", 400)));
    EXPECT_TRUE(velunor->analysisDone());
    EXPECT_TRUE(log->Contains("The stored analysis of song cannot be used", engine::LogLevel::Warning));
    std::string problem;
    // The repeated analysis was stored over the damaged file, so the record can be read now.
    EXPECT_TRUE(Deserialize(dataDir, "song", problem)) << problem;
}

TEST_F(VelunorCache, AFailedWriteIsReportedAndTheSongLoadsAllTheSame) {
    // A plain file at the folder's path keeps the folder from being created, so the write fails
    // whatever rights the test runs with.
    std::ofstream(dataDir.string()) << "a file where the data folder should be";
    engine::ScopedLogCapture log;
    EXPECT_FALSE(LoadReused(Fixtures::ClickClip("song", 400)));
    EXPECT_TRUE(velunor->analysisDone());
    EXPECT_EQ(messages->Count("OnReadyToPlay"), 1);
    EXPECT_TRUE(log->Contains("The analysis of song could not be stored", engine::LogLevel::Warning));
    fs::remove(dataDir);
}

TEST_F(VelunorCache, AClipNamedWithASeparatorOrALongNameStaysInTheDataFolderAndIsReused) {
    EXPECT_FALSE(LoadReused(Fixtures::ClickClip("a/b", 400)));
    EXPECT_TRUE(fs::exists(dataDir / "a_b.rthm"));
    EXPECT_FALSE(fs::exists(dataDir / "a"));
    EXPECT_TRUE(LoadReused(Fixtures::ClickClip("a/b", 400)));
    engine::ScopedLogCapture log;
    // With ".rthm" this name would be exactly 255 bytes and still fit, but a write's temporary
    // name would reach 266. An uncut name would therefore show up as a failed store.
    const std::string longName(250, 'n');
    EXPECT_FALSE(LoadReused(Fixtures::ClickClip(longName, 400)));
    EXPECT_FALSE(log->Contains("could not be stored", engine::LogLevel::Warning));
    EXPECT_TRUE(LoadReused(Fixtures::ClickClip(longName, 400)));
}

}  // namespace
}  // namespace MX::Rhythm
