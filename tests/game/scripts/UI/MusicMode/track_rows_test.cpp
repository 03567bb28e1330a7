/*
 * Checks which list rows to add and which to remove so that the rows shown match the saved tracks.
 * Each case gives the ids shown and the tracks saved, and compares both results by id and in
 * order.
 */
#include "game/scripts/UI/MusicMode/track_rows.h"

#include <gtest/gtest.h>

namespace MX::Scripts::UI {
namespace {

using Ids = std::vector<std::string>;

// Only the id is filled in, which is all the cases need to tell tracks apart.
std::vector<MusicMode::TrackPtr> Tracks(const Ids& ids) {
    std::vector<MusicMode::TrackPtr> tracks;
    for (const std::string& id : ids) {
        auto track = std::make_shared<MusicMode::TrackContainer>();
        track->TrackId = id;
        tracks.push_back(track);
    }
    return tracks;
}

TEST(ReconcileTrackRows, LeavesOneRowPerSavedTrack) {
    struct Case {
        const char* what;
        // The first two lists are the input and the last two the expected result. An id saved
        // twice must be added once, or it would get two rows.
        Ids shown, saved, added, removed;
    };
    const Case cases[] = {
        {"first show", {}, {"a", "b"}, {"a", "b"}, {}},
        {"unchanged", {"a", "b"}, {"a", "b"}, {}, {}},
        {"one added at the end", {"a", "b"}, {"a", "b", "c"}, {"c"}, {}},
        {"one deleted", {"a", "b", "c"}, {"a", "c"}, {}, {"b"}},
        // Same count, other songs: a count comparison would keep the deleted row and miss the new one.
        {"one deleted and another added", {"a", "b"}, {"a", "c"}, {"c"}, {"b"}},
        {"all deleted", {"a", "b"}, {}, {}, {"a", "b"}},
        {"all replaced", {"a", "b"}, {"c", "d"}, {"c", "d"}, {"a", "b"}},
        {"an id saved twice", {}, {"a", "a"}, {"a"}, {}},
    };
    for (const Case& c : cases) {
        const TrackRowChanges changes = ReconcileTrackRows(c.shown, Tracks(c.saved));
        Ids added;
        // Additions come back as tracks and removals as ids, so the additions are turned into ids
        // before comparing.
        for (const auto& track : changes.add) added.push_back(track->TrackId);
        EXPECT_EQ(added, c.added) << c.what;
        EXPECT_EQ(changes.remove, c.removed) << c.what;
    }
}

}  // namespace
}  // namespace MX::Scripts::UI
