#pragma once
// Keeping the song list's rows in step with the saved tracks, by TrackId: whatever was added or
// deleted since the list was last shown, and in whatever order, the list ends with exactly one row
// per saved track, in the saved order.

#include <string>
#include <vector>

#include "game/scripts/MusicMode/track_container.h"

namespace MX::Scripts::UI {

struct TrackRowChanges {
    std::vector<MusicMode::TrackPtr> add;  // saved tracks without a row, in saved order
    std::vector<std::string> remove;       // ids of rows whose track is no longer saved
};

// shownIds: the ids that have a row now. A saved id listed twice gets one row.
TrackRowChanges ReconcileTrackRows(const std::vector<std::string>& shownIds,
                                   const std::vector<MusicMode::TrackPtr>& saved);

}  // namespace MX::Scripts::UI
