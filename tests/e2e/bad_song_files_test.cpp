// Songs that are odd or broken, picked in the file browser of the real binary: each either plays
// (odd names, rates and channel counts) or gives the message pop-up with its reason; the game goes
// on to the end of its frames and keeps what was stored.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "music_mode_game.h"
#include "song_file.h"

namespace zarvo::e2e {
namespace {

namespace fs = std::filesystem;

// Stored before a run so that the test can tell afterwards whether playing or refusing another
// song disturbed it.
constexpr const char* kKeptTracks =
    R"({"Tracks":[{"TrackId":"kept","Title":"Kept song","Progress":42.5,"Length":4.0,"FilePath":"/nowhere/kept.wav"}]})";

// Writes the lowest byte first, as WAV headers need: 8000 is 0x1F40 and goes out in four bytes as
// 40 1F 00 00. At most four bytes, since a shift by 32 is undefined for this type.
void Put(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit mono WAV at 8 kHz whose data claim `seconds`, all silence in a sparse file.
void WriteLongSilence(const fs::path& path, std::uint32_t seconds) {
    // 3700 seconds make 59,200,000 bytes. The product wraps past 32 bits from about 268,000
    // seconds on.
    const std::uint32_t dataBytes = seconds * 8000u * 2u;
    {
        std::ofstream out(path, std::ios::binary);
        out << "RIFF";
        // The RIFF size leaves out its own first 8 bytes, hence 36 and not the full 44 of header.
        Put(out, 36 + dataBytes, 4);
        out << "WAVEfmt ";
        // Pairs of value and width for the format chunk: its length, PCM, one channel, the rate,
        // bytes per second (8000 * 2), bytes per frame and bits per sample.
        for (const auto& [value, bytes] : std::vector<std::pair<std::uint32_t, int>>{
                 {16, 4}, {1, 2}, {1, 2}, {8000, 4}, {16000, 4}, {2, 2}, {16, 2}}) {
            Put(out, value, bytes);
        }
        out << "data";
        Put(out, dataBytes, 4);
    }
    // The stream must be closed by now, which the inner block sees to, or its buffered header
    // could still be unwritten when the file is resized. The added length reads back as zeros,
    // which is silence.
    fs::resize_file(path, 44 + dataBytes);
}

struct SongFileCase {
    const char* what;
    // Used as the file name; for a song that plays, the name without its extension is also the
    // title expected in the store.
    std::string name;
    std::function<void(const fs::path&)> write;
    std::string refusal;  // the reason the game gives; empty: the song plays
};

// A failed ASSERT leaves only this function, so a caller such as the cut song's writer carries on
// after it.
void Song(const fs::path& path) { ASSERT_TRUE(WriteSong(path, 4.0)); }

const std::vector<SongFileCase> kCases = {
    {"an empty file", "empty.wav", [](const fs::path& path) { std::ofstream{path}; }, "not an audio file this game can read"},
    {"text named as a song", "notes.mp3", [](const fs::path& path) { std::ofstream(path) << "not a song\n"; },
     "not an audio file this game can read"},
    {"a song cut in half", "cut.wav",
     [](const fs::path& path) {
         // Cutting the file leaves its header as it was, still claiming the full length; the game
         // is expected to play what is there.
         Song(path);
         fs::resize_file(path, fs::file_size(path) / 2);
     },
     ""},
    {"8 kHz mono", "low.wav", [](const fs::path& path) { ASSERT_TRUE(WriteSong(path, 4.0, 8000, 1)); }, ""},
    {"192 kHz", "high.wav", [](const fs::path& path) { ASSERT_TRUE(WriteSong(path, 4.0, 192000, 2)); }, ""},
    {"six channels", "surround.wav", [](const fs::path& path) { ASSERT_TRUE(WriteSong(path, 4.0, 44100, 6)); }, ""},
    {"a song that claims more than an hour", "long.wav", [](const fs::path& path) { WriteLongSilence(path, 3700); },
     "longer than 30 minutes"},
    {"signs of URLs in the name", "#1? 100%.wav", Song, ""},
    {"quotes in the name", "say \"hi\" it's.wav", Song, ""},
    {"markup in the name", "<b>x<i> y.wav", Song, ""},
    {"a name beyond ASCII", "Caf\u00e9 \u00dcber \u65e5\u672c.wav", Song, ""},
    // Listed, they would come first; the browser shows only the song.
    {"a FIFO and a device named like songs before the song", "song.wav",
     [](const fs::path& path) {
         // Nothing writes to this pipe, so an ordinary blocking open for reading would wait
         // without end.
         ASSERT_EQ(::mkfifo((path.parent_path() / "a pipe.wav").c_str(), 0600), 0);
         fs::create_symlink("/dev/null", path.parent_path() / "a device.mp3");
         Song(path);
     },
     ""},
    {"a name of 250 characters", std::string(246, 'n') + ".wav", Song, ""},
};

TEST(BadSongFiles, EachPlaysOrSaysWhyAndTheStoredDataStay) {
    for (const SongFileCase& song : kCases) {
        SCOPED_TRACE(song.what);
        // Built anew for each case with the same single stored track, so the track counts below
        // start from one.
        MusicModeGame game(kKeptTracks);
        const fs::path file = game.Home() / song.name;
        song.write(file);
        int picked = 0;
        // Also fills picked, which the length of the run is counted from. The song must be on disk
        // before the run, where the browser lists it.
        const Script script = game.PickFirstSong(SongSource::Browser, picked);
        const RunResult run = game.Run(script, picked + kAnalysisFrames);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string& out = run.output;
        // Later searches start from this position, so that log lines from before the song was
        // picked do not count.
        const std::size_t loading = out.find("[QV] - [UI] - Show Pop Up: PreloaderPopUp");
        ASSERT_NE(loading, std::string::npos) << out;

        const auto tracks = game.StoredTracks();
        ASSERT_FALSE(tracks.empty());
        EXPECT_EQ(tracks.front().title, "Kept song");
        EXPECT_FLOAT_EQ(tracks.front().progress, 42.5f);
        EXPECT_TRUE(game.TutorialStillDone());
        if (song.refusal.empty()) {
            EXPECT_NE(out.find("[QV] - [UI] - Show Menu: GameMenu", loading), std::string::npos) << out;
            EXPECT_EQ(out.find("MessagePopUp"), std::string::npos) << out;
            EXPECT_EQ(out.find("could not be stored"), std::string::npos) << out;  // the next start reuses it
            // The kept track and the new one, which comes last; a refused song leaves the count at
            // one.
            ASSERT_EQ(tracks.size(), 2u);
            EXPECT_EQ(tracks.back().title, file.stem().string());
            EXPECT_EQ(tracks.back().filePath, file.string());
        } else {
            const std::size_t hidden = out.find("[QV] - [UI] - Hide Pop Up: PreloaderPopUp", loading);
            const std::size_t message = out.find("[QV] - [UI] - Show Pop Up: MessagePopUp", loading);
            ASSERT_NE(message, std::string::npos) << out;
            // If the hide line is missing, hidden is npos, the largest value, and this comparison
            // fails as it should.
            EXPECT_LT(hidden, message) << "the preloader goes first: " << out;
            EXPECT_NE(out.find("The song " + file.string() + " could not be opened: " + song.refusal), std::string::npos)
                << out;
            EXPECT_EQ(out.find("[QV] - [UI] - Show Menu: GameMenu", loading), std::string::npos) << out;
            EXPECT_EQ(tracks.size(), 1u);
        }
    }
}

TEST(BadSongFiles, ASavedSongWhoseFileBecameAFifoSaysSoAndStaysSaved) {
    // Declared before the game, so the folder holding the pipe outlives it.
    TempDataDir elsewhere;
    const fs::path pipe = elsewhere.path / "kept.wav";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The path goes into the JSON as it is, so it must hold no character that needs escaping.
    MusicModeGame game(R"({"Tracks":[{"TrackId":"kept","Title":"Kept song","Progress":42.5,"Length":4.0,"FilePath":")" +
                       pipe.string() + R"("}]})");
    int picked = 0;
    const Script script = game.PickFirstSong(SongSource::SavedTracks, picked);
    const RunResult run = game.Run(script, picked + 120);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("The song " + pipe.string() + " could not be opened: not a regular file"), std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("[QV] - [UI] - Show Pop Up: MessagePopUp"), std::string::npos) << run.output;
    const auto tracks = game.StoredTracks();
    // The entry stays although its file cannot be opened, with its path and progress unchanged.
    ASSERT_EQ(tracks.size(), 1u);
    EXPECT_EQ(tracks.front().filePath, pipe.string());
    EXPECT_FLOAT_EQ(tracks.front().progress, 42.5f);
}

}  // namespace
}  // namespace zarvo::e2e
