/*
 * Keeps one scene row per saved track, held in ShownTracks by TrackId. On initialization and at
 * each showing it copies the saved list and calls UpdateRows, which drops dead entries, destroys
 * and creates rows as ReconcileTrackRows asks, and finally puts them in saved order. The back key
 * is subscribed on show and released on hide.
 */
#include "game/scripts/UI/MusicMode/music_mode_menu_view.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/scripts/MusicMode/track_view.h"
#include "game/scripts/UI/FileBrowser/file_browser_view.h"
#include "game/scripts/UI/MusicMode/track_rows.h"

namespace MX::Scripts::UI {

void MusicModeMenuView::Inject(engine::Injector& in) {
    in.Member(MusicModeData);
    in.Member(inputListener);
    QVMenuView::Inject(in);
}

void MusicModeMenuView::InitializeMenu() {
    AvailableTracks = MusicModeData->SavedTracks().Tracks;
    UpdateRows();
}

void MusicModeMenuView::OnMenuShow() {
    backConnection = inputListener->OnBack().Connect([this] { OnBack(); });
    AvailableTracks = MusicModeData->SavedTracks().Tracks;
    UpdateRows();
}

void MusicModeMenuView::OnMenuHide() { backConnection = {}; }

void MusicModeMenuView::OnBack() {
    if (fileBrowser && fileBrowser->IsShown) return;  // the browser takes the key itself
    if (UIData->IsShowingPopUp()) return;             // so does a pop-up over the menu
    UICommand->CloseMenu(Menu(), false);
}

// The map is sorted by id, not by position, so the pairs are sorted by sibling index to recover
// the order on screen.
std::vector<std::string> MusicModeMenuView::ShownTrackIds() const {
    std::vector<std::pair<int, std::string>> ordered;
    for (const auto& [id, row] : ShownTracks) {
        if (row) ordered.emplace_back(row->GetTransform().SiblingIndex(), id);
    }
    std::sort(ordered.begin(), ordered.end());
    std::vector<std::string> ids;
    for (auto& [index, id] : ordered) ids.push_back(std::move(id));
    return ids;
}

void MusicModeMenuView::UpdateRows() {
    // This must come first. A dead entry would still count as shown, so a track that is still
    // saved would get no new row, and the removal loop below would dereference an empty reference.
    std::erase_if(ShownTracks, [](const auto& entry) { return !entry.second; });  // rows deleted from themselves
    std::vector<std::string> shown;
    for (const auto& [id, row] : ShownTracks) shown.push_back(id);
    const TrackRowChanges changes = ReconcileTrackRows(shown, AvailableTracks);
    for (const std::string& id : changes.remove) {
        engine::World::Current().Destroy(*ShownTracks[id]);
        ShownTracks.erase(id);
    }
    for (const MusicMode::TrackPtr& track : changes.add) AddRow(track);
    // The index advances only when a row is found, so a track without one leaves no gap: with A, B
    // and C saved but no row for B, A gets 0 and C gets 1.
    int index = 0;
    for (const MusicMode::TrackPtr& track : AvailableTracks) {
        auto row = ShownTracks.find(track ? track->TrackId : std::string());
        if (row != ShownTracks.end() && row->second) row->second->GetTransform().SetSiblingIndex(index++);
    }
}

// Expects a non-null track, which ReconcileTrackRows ensures by skipping null ones. If the content
// parent is unset or no row can be created, nothing enters ShownTracks, so the next UpdateRows
// tries that track again.
void MusicModeMenuView::AddRow(const MusicMode::TrackPtr& track) {
    if (!TracksContent) return;
    engine::SceneObject* row = engine::World::Current().Instantiate(TrackEmptyContainer);
    if (!row) return;
    if (auto* view = row->GetComponent<MusicMode::TrackView>()) view->SetupTrackView(track);
    ShownTracks[track->TrackId] = row;
    row->GetTransform().SetParent(&TracksContent->GetTransform(), false);
}

}  // namespace MX::Scripts::UI
