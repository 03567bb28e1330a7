#pragma once
// One row of the music-mode song list: a saved track's title (plain text, so a title with "<" shows
// as it is) and its best progress ("12.5%"), kept current when the controller reports new track
// data for the same TrackId. Its buttons open the track and delete it (the row goes at once).

#include <memory>

#include "QV.Core/Views/qv_view.h"
#include "engine/scene/object.h"
#include "game/scripts/MusicMode/music_mode_interfaces.h"

namespace engine {
class Label;
}

namespace MX::Scripts::MusicMode {

class TrackView : public QV::Core::QVView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.MusicMode.TrackView";

    engine::Ref<engine::Label> TitleText;
    engine::Ref<engine::Label> ProgressText;

    void Inject(engine::Injector& in) override;

    // Shows track; with nothing, shows the record already held.
    void SetupTrackView(const TrackPtr& track = nullptr);
    void OpenTrack();
    void DeleteTrack();

    const TrackPtr& Track() const { return TrackContainer; }

protected:
    void Init() override;

private:
    void ShowProgress();
    void OnUpdateTrackData(const TrackPtr& track);

    std::shared_ptr<IMusicModeCommand> MusicModeCommand;
    std::shared_ptr<IMusicModeListener> MusicModeListener;
    TrackPtr TrackContainer = std::make_shared<MusicMode::TrackContainer>();
};

}  // namespace MX::Scripts::MusicMode
