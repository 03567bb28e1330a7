#include "game/scripts/MusicMode/track_container.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

namespace MX::Scripts::MusicMode {
namespace {

using nlohmann::ordered_json;

// Sets the field from a member of the expected kind; null or absent keeps it. A member of
// another kind raises type_error (nlohmann would otherwise turn true into 1.0).
void ReadText(const ordered_json& json, std::string_view key, std::string& field) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_string()) throw ordered_json::type_error::create(302, std::string(key) + " is not a string", &*it);
    field = it->get<std::string>();
}

void ReadNumber(const ordered_json& json, std::string_view key, float& field) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_number()) throw ordered_json::type_error::create(302, std::string(key) + " is not a number", &*it);
    field = it->get<float>();
}

void RequireObject(const ordered_json& json, const char* what) {
    if (!json.is_object()) throw ordered_json::type_error::create(302, std::string(what) + " is not an object", &json);
}

}  // namespace

bool TracksContainer::Holds(const TrackContainer& track) const {
    return std::ranges::any_of(Tracks, [&](const TrackPtr& saved) { return saved.get() == &track; });
}

TrackPtr TracksContainer::FindById(const std::string& trackId) const {
    auto it = std::ranges::find_if(Tracks, [&](const TrackPtr& saved) { return saved && saved->TrackId == trackId; });
    return it == Tracks.end() ? nullptr : *it;
}

void to_json(ordered_json& json, const TrackContainer& track) {
    json = ordered_json::object();
    json["TrackId"] = track.TrackId;
    json["Title"] = track.Title;
    json["Progress"] = track.Progress;
    json["Length"] = track.Length;
    json["FilePath"] = track.FilePath;
}

void from_json(const ordered_json& json, TrackContainer& track) {
    RequireObject(json, "a track");
    ReadText(json, "TrackId", track.TrackId);
    ReadText(json, "Title", track.Title);
    ReadNumber(json, "Progress", track.Progress);
    ReadNumber(json, "Length", track.Length);
    ReadText(json, "FilePath", track.FilePath);
}

void to_json(ordered_json& json, const TracksContainer& tracks) {
    json = ordered_json::object();
    json["Tracks"] = ordered_json::array();
    for (const TrackPtr& track : tracks.Tracks) {
        if (track) json["Tracks"].push_back(*track);
    }
}

void from_json(const ordered_json& json, TracksContainer& tracks) {
    RequireObject(json, "the track list");
    tracks.Tracks.clear();
    auto it = json.find("Tracks");
    if (it == json.end() || it->is_null()) return;
    if (!it->is_array()) throw ordered_json::type_error::create(302, "Tracks is not an array", &*it);
    for (const auto& entry : *it) {
        auto track = std::make_shared<TrackContainer>();
        from_json(entry, *track);
        tracks.Tracks.push_back(std::move(track));
    }
}

}  // namespace MX::Scripts::MusicMode
