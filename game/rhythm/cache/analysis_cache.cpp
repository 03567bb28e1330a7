#include "game/rhythm/cache/analysis_cache.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <system_error>

#include "engine/files/file_io.h"
#include "game/rhythm/cache/fnv_hash.h"
#include "game/rhythm/cache/song_data_format.h"

namespace MX::Rhythm {
namespace {

constexpr std::uintmax_t kLargestFile = std::uintmax_t{256} << 20;  // far above any song's analysis
constexpr std::string_view kExtension = ".rthm";
// A file name holds 255 bytes, and the temporary file of a write adds 11 to the cache file's.
constexpr std::size_t kLongestName = 255 - 11 - kExtension.size();
constexpr std::size_t kCutName = 200;  // the part of a longer name kept before its hash

}  // namespace

std::filesystem::path CachePath(const std::filesystem::path& folder, std::string_view clipName) {
    std::string file(clipName);
    for (char& c : file) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F) c = '_';
    }
    if (file.size() > kLongestName) {
        // Cut where no UTF-8 character is split; the hash of the whole name keeps long names apart.
        std::size_t cut = kCutName;
        while (cut > 0 && (static_cast<unsigned char>(file[cut]) & 0xC0) == 0x80) --cut;
        char hash[17];
        std::snprintf(hash, sizeof hash, "%016llx",
                      static_cast<unsigned long long>(FnvHash(std::span(
                          reinterpret_cast<const std::uint8_t*>(clipName.data()), clipName.size()))));
        file = file.substr(0, cut) + "~" + hash;
    }
    return folder / (file + std::string(kExtension));
}

bool Serialize(const SongData& data, const std::filesystem::path& folder, std::string& error) {
    std::error_code code;
    std::filesystem::create_directories(folder, code);
    const std::filesystem::path file = CachePath(folder, data.name);
    if (!code) {
        engine::RemoveLeftoverTemporaries(file);  // of writes a crash cut short
        code = engine::ReplaceFileAtomically(file, EncodeSongData(data));
    }
    if (code) error = code.message();
    return !code;
}

std::optional<SongData> Deserialize(const std::filesystem::path& folder, std::string_view clipName,
                                    std::string& problem) {
    problem.clear();
    std::string bytes;
    if (const std::error_code code = engine::ReadWholeFile(CachePath(folder, clipName), bytes, kLargestFile)) {
        if (code != std::errc::no_such_file_or_directory) problem = code.message();
        return std::nullopt;
    }
    std::optional<SongData> data =
        DecodeSongData(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    if (!data) problem = "it is damaged or not an analysis of this version";
    return data;
}

}  // namespace MX::Rhythm
