// Writes the first inputs of the fuzz targets: one small, valid file of each kind a reader takes.
//   fuzz_seeds DIR   makes DIR/<target>/ for prefs_fuzz, records_fuzz, song_fuzz and cache_fuzz

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_file.h"
#include "engine/prefs/preference_document.h"
#include "game/rhythm/cache/song_data_format.h"
#include "game/scripts/Gifts/gift.h"
#include "game/scripts/MusicMode/track_container.h"

namespace {

namespace fs = std::filesystem;

// The stream is a temporary, so the file is flushed and closed by the end of the statement.
void Write(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void PreferenceSeeds(const fs::path& folder) {
    engine::PreferenceTable table;
    table.Set("runs", 3);
    table.Set("volume", 0.5f);
    table.Set("nan", std::nanf(""));
    // The explicit length of 12 carries the string past its NUL: 4 bytes of "Ada ", the FF byte,
    // the NUL and 6 bytes of " bytes". Without it the string would end after 5 bytes.
    table.Set("name", std::string("Ada \xFF\0 bytes", 12));  // not UTF-8, with a NUL
    Write(folder / "document.json", engine::EncodePreferences(table).dump(2));
    // Entry "a" claims to be an int but holds text, while "b" is well formed, so the decoder meets
    // a bad entry beside a good one.
    Write(folder / "one-bad-entry.json",
          R"({"version": 1, "entries": [{"key": "a", "type": "int", "value": "many"}, {"key": "b", "type": "float", "value": 1.5}]})");
}

void RecordSeeds(const fs::path& folder) {
    Write(folder / "gift.json", nlohmann::ordered_json(MX::Scripts::Gifts::Gift{}).dump());
    Write(folder / "tracks.json", nlohmann::ordered_json(MX::Scripts::MusicMode::TracksContainer{}).dump());
}

void SongSeeds(const fs::path& folder) {
    // WriteAudioFile gets the path directly and does not pass through Write, so the folder is made
    // here.
    fs::create_directories(folder);
    std::vector<float> samples(2 * 8000);
    // Dividing by 2 gives both channels of a frame the same value: samples 6 and 7 are both frame
    // 3, at sin(0.9). The 8000 frames last half a second at 16000 Hz.
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(static_cast<float>(i / 2) * 0.3f);
    const struct {
        const char* name;
        engine::AudioFileFormat format;
    } kinds[] = {{"song.wav", engine::AudioFileFormat::WavPcm16},
                 {"song.flac", engine::AudioFileFormat::FlacPcm16},
                 {"song.ogg", engine::AudioFileFormat::OggVorbis},
                 {"song.mp3", engine::AudioFileFormat::Mp3}};
    for (const auto& kind : kinds) {
        std::string error;
        if (!engine::WriteAudioFile((folder / kind.name).string(), samples, 2, 16000, kind.format, error)) {
            // A format that fails is reported and the loop goes on, so the other kinds still get
            // their seeds.
            std::fprintf(stderr, "fuzz_seeds: %s not written: %s\n", kind.name, error.c_str());
        }
    }
}

void CacheSeeds(const fs::path& folder) {
    MX::Rhythm::SongData data;
    data.length = 2;
    data.analyses.push_back(MX::Rhythm::StoredAnalysis{"low", {1, 2}, {0, 1}, {1, 1}, {0.5f, 0.5f}, {{1, {1, 1.0f, 5}}}});
    data.beats = {MX::Rhythm::Beat{1.5f, 120, 1}};
    data.changes = {{1, -2.5f}};
    data.name = "song";
    data.fingerprint = {44100, 2, 2940, 42};
    const std::string record = MX::Rhythm::EncodeSongData(data);
    Write(folder / "record.rthm", record);
    // The last 8 bytes are the checksum. cache_fuzz appends an 8-byte hash of its input before the
    // second read, which makes this shortened record whole again, and mutations of it still get
    // past the checksum.
    Write(folder / "record-without-checksum", record.substr(0, record.size() - 8));  // the target seals it
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: fuzz_seeds DIR\n", stderr);
        return 2;
    }
    const fs::path dir = argv[1];
    // Each reader gets its own subfolder, since the kinds of input differ from target to target.
    PreferenceSeeds(dir / "prefs_fuzz");
    RecordSeeds(dir / "records_fuzz");
    SongSeeds(dir / "song_fuzz");
    CacheSeeds(dir / "cache_fuzz");
    return 0;
}
