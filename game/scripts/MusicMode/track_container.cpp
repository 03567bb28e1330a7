/*
 * Turns saved tracks into JSON and back, and finds records in the list. A single track is read by
 * its from_json, which checks the shape and each member's kind and throws on a mismatch. The
 * list's own from_json lets that exception through, so one bad track fails the whole read, while
 * ReadTrackList catches it for each track, notes the loss and goes on.
 */
#include "game/scripts/MusicMode/track_container.h"

#include <algorithm>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/files/json_salvage.h"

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

// Integers count as numbers too, so a stored 180 is read as 180.0f.
void ReadNumber(const ordered_json& json, std::string_view key, float& field) {
    auto it = json.find(key);
    if (it == json.end() || it->is_null()) return;
    if (!it->is_number()) throw ordered_json::type_error::create(302, std::string(key) + " is not a number", &*it);
    field = it->get<float>();
}

// find() on a value that is no object simply gives end(), so without this check a track stored as
// 5 would read as an empty track and raise nothing.
void RequireObject(const ordered_json& json, const char* what) {
    if (!json.is_object()) throw ordered_json::type_error::create(302, std::string(what) + " is not an object", &json);
}

// "/Tracks/3" is touched by "/Tracks/3: ..." and "/Tracks/3/Title: ...", not by "/Tracks/31: ...".
bool Touched(const std::vector<std::string>& damage, const std::string& pointer) {
    return std::ranges::any_of(damage, [&](const std::string& line) {
        // When a line is the pointer and nothing more, the index equals the line's size, where
        // std::string gives '\0', so that line does not match.
        return line.starts_with(pointer) && (line[pointer.size()] == ':' || line[pointer.size()] == '/');
    });
}

std::string TrackName(const ordered_json& entry, std::size_t index) {
    if (entry.is_object()) {
        auto title = entry.find("Title");
        if (title != entry.end() && title->is_string()) return "the track \"" + title->get<std::string>() + "\"";
    }
    // Counted from one for the reader: the entry at index 0 is "track 1".
    return "track " + std::to_string(index + 1);
}

}  // namespace

TracksContainer ReadTrackList(const engine::SalvagedJson& document, std::vector<std::string>& dropped) {
    constexpr std::string_view kTracksPointer = "/Tracks/";
    const ordered_json& json = document.value;
    if (json.is_discarded()) throw ordered_json::type_error::create(302, "the track list is no JSON", nullptr);
    RequireObject(json, "the track list");
    // Damage inside an entry is reported further down under the track's name; here only the lines
    // that lie elsewhere are passed on as they are. The caller's list is added to, not cleared.
    for (const std::string& line : document.damage) {
        if (!line.starts_with(kTracksPointer)) dropped.push_back(line);
    }
    TracksContainer tracks;
    auto list = json.find("Tracks");
    if (list == json.end() || list->is_null()) return tracks;
    if (!list->is_array()) throw ordered_json::type_error::create(302, "Tracks is not an array", &*list);
    for (std::size_t i = 0; i < list->size(); ++i) {
        const ordered_json& entry = (*list)[i];
        const std::string pointer = std::string(kTracksPointer) + std::to_string(i);
        // Checked before reading, because a damaged entry can still have a valid shape: a lost
        // member would quietly keep its initial value and the track would look whole.
        if (entry.is_discarded() || Touched(document.damage, pointer)) {
            dropped.push_back(TrackName(entry, i) + ": damaged in the stored text");
            continue;
        }
        try {
            auto track = std::make_shared<TrackContainer>();
            from_json(entry, *track);
            // Added only once from_json has returned, so a track that throws halfway is not left
            // half filled in the list.
            tracks.Tracks.push_back(std::move(track));
        } catch (const ordered_json::exception& error) {
            dropped.push_back(TrackName(entry, i) + ": " + error.what());
        }
    }
    return tracks;
}

// Compares addresses, so a copy with the same TrackId and title does not count as held.
bool TracksContainer::Holds(const TrackContainer& track) const {
    return std::ranges::any_of(Tracks, [&](const TrackPtr& saved) { return saved.get() == &track; });
}

TrackPtr TracksContainer::FindById(const std::string& trackId) const {
    auto it = std::ranges::find_if(Tracks, [&](const TrackPtr& saved) { return saved && saved->TrackId == trackId; });
    return it == Tracks.end() ? nullptr : *it;
}

void to_json(ordered_json& json, const TrackContainer& track) {
    // ordered_json keeps members in the order they are added, so the lines below set the order of
    // the stored text.
    json = ordered_json::object();
    json["TrackId"] = track.TrackId;
    json["Title"] = track.Title;
    json["Progress"] = track.Progress;
    json["Length"] = track.Length;
    json["FilePath"] = track.FilePath;
}

// Members missing from the JSON leave the track's present values alone, so the callers here pass a
// newly made record to get the defaults.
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
        // Empty pointers are left out, and an empty list is still written, as {"Tracks":[]}.
        if (track) json["Tracks"].push_back(*track);
    }
}

void from_json(const ordered_json& json, TracksContainer& tracks) {
    RequireObject(json, "the track list");
    // Cleared only after the object check, but before the tracks are read: if the third of five
    // throws, the list is left with the first two.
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
