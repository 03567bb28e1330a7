#pragma once
// The music-mode menu (additive): a scrolling list with one row (TrackView) per saved song and the
// file browser for adding songs. Each time it is shown the rows are brought in step with the saved
// tracks by TrackId (track_rows.h), so a song deleted from its row and another added in the browser
// show as they are. The back key closes the menu, unless the browser is open (it goes up there) or a
// pop-up is shown over it (the pop-up takes the key).

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "engine/scene/object.h"
#include "engine/scene/object_templates.h"
#include "game/scripts/Input/input_interfaces.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"

namespace MX::Scripts::UI {

class FileBrowserView;

class MusicModeMenuView : public QV::Modules::UI::QVMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.MusicModeMenuView";

    engine::Ref<FileBrowserView> fileBrowser;
    engine::Ref<engine::SceneObject> TracksContent;  // the list's content: parent of the rows
    engine::ObjectTemplate TrackEmptyContainer;      // one row, carrying a TrackView

    void Inject(engine::Injector& in) override;

    // The ids that have a row, in the list's order.
    std::vector<std::string> ShownTrackIds() const;

protected:
    void InitializeMenu() override;
    void OnMenuShow() override;
    void OnMenuHide() override;

private:
    void UpdateRows();
    void AddRow(const MusicMode::TrackPtr& track);
    void OnBack();

    std::shared_ptr<MusicMode::IMusicModeData> MusicModeData;
    std::shared_ptr<Input::IInputListener> inputListener;
    std::vector<MusicMode::TrackPtr> AvailableTracks;
    std::map<std::string, engine::Ref<engine::SceneObject>> ShownTracks;
    engine::Connection backConnection;
};

}  // namespace MX::Scripts::UI
