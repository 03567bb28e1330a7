/*
 * Compares the shown ids with the saved tracks and returns the difference, changing no rows
 * itself. Shown A, B and saved B, C, C give add C and remove A.
 */
#include "game/scripts/UI/MusicMode/track_rows.h"

#include <algorithm>
#include <set>

namespace MX::Scripts::UI {

TrackRowChanges ReconcileTrackRows(const std::vector<std::string>& shownIds,
                                   const std::vector<MusicMode::TrackPtr>& saved) {
    TrackRowChanges changes;
    std::set<std::string> rows(shownIds.begin(), shownIds.end());
    std::set<std::string> savedIds;
    for (const MusicMode::TrackPtr& track : saved) {
        // Null tracks and repeated ids are skipped, so the first track with an id wins.
        if (!track || !savedIds.insert(track->TrackId).second) continue;
        if (rows.insert(track->TrackId).second) changes.add.push_back(track);
    }
    for (const std::string& id : shownIds) {
        // The search keeps an id that is listed twice in shownIds from being removed twice.
        if (!savedIds.contains(id) &&
            std::find(changes.remove.begin(), changes.remove.end(), id) == changes.remove.end()) {
            changes.remove.push_back(id);
        }
    }
    return changes;
}

}  // namespace MX::Scripts::UI
