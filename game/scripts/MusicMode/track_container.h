#pragma once
// The player's saved songs. Records are shared by pointer: the list, the current song and the
// track rows hold the same object, so a record is deleted by identity and progress written to
// the current song shows in its row.
//
// Stored form (the setting's JSON text, members in this order):
//   {"Tracks":[{"TrackId":"..","Title":"..","Progress":12.5,"Length":180.0,"FilePath":".."}]}
// Reading is strict about types (texts are strings, Progress and Length numbers) and raises
// nlohmann's exceptions otherwise; a missing or null "Tracks" is an empty list, a missing or
// null member keeps its initial value. ReadTrackList reads a stored list track by track instead.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {
struct SalvagedJson;
}  // namespace engine

namespace MX::Scripts::MusicMode {

struct TrackContainer {
    std::string TrackId;  // MD5Hash of the title (md5_hash.h)
    std::string Title;
    float Progress = 0.0f;  // best progress reached, in percent, below 100
    float Length = 0.0f;    // seconds
    std::string FilePath;
};

using TrackPtr = std::shared_ptr<TrackContainer>;

struct TracksContainer {
    std::vector<TrackPtr> Tracks;

    // The record held at this very address, if the list holds it.
    bool Holds(const TrackContainer& track) const;
    // The first record with this id, or nullptr.
    TrackPtr FindById(const std::string& trackId) const;
};

// The stored list read track by track from its salvaged text: a track that cannot be read whole
// (of the wrong shape, or touched by damage in the text) is left out and named in `dropped`, by
// its title where it has one, and so is damage outside any track; the other tracks are kept.
// Raises nlohmann's type_error when the text is no track list at all.
TracksContainer ReadTrackList(const engine::SalvagedJson& document, std::vector<std::string>& dropped);

void to_json(nlohmann::ordered_json& json, const TrackContainer& track);
void from_json(const nlohmann::ordered_json& json, TrackContainer& track);
void to_json(nlohmann::ordered_json& json, const TracksContainer& tracks);
void from_json(const nlohmann::ordered_json& json, TracksContainer& tracks);

}  // namespace MX::Scripts::MusicMode
