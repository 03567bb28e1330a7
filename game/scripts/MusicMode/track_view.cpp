/*
 * Shows one saved track in a row's labels and passes its open and delete calls to the music mode
 * command. Init fills the labels from the record already held before it starts listening for
 * progress.
 */
#include "game/scripts/MusicMode/track_view.h"

#include "QV.Core/Utils/qv_number_format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"

namespace MX::Scripts::MusicMode {

void TrackView::Inject(engine::Injector& in) {
    in.Member(MusicModeCommand);
    in.Member(MusicModeListener);
    QVView::Inject(in);
}

void TrackView::Init() {
    SetupTrackView();
    Listen(MusicModeListener->OnUpdateTrackData(), [this](const TrackPtr& track) { OnUpdateTrackData(track); });
}

void TrackView::SetupTrackView(const TrackPtr& track) {
    if (track) TrackContainer = track;
    if (TitleText) {
        TitleText->richText = false;
        TitleText->SetText(TrackContainer->Title);
    }
    ShowProgress();
}

void TrackView::ShowProgress() {
    if (!ProgressText) return;
    ProgressText->richText = false;
    ProgressText->SetText(QV::Core::FormatFixed1(TrackContainer->Progress) + "%");
}

void TrackView::OnUpdateTrackData(const TrackPtr& track) {
    if (!track || track->TrackId != TrackContainer->TrackId) return;
    // The reported track may be another object with the same id, so its progress is copied into
    // the record this row holds.
    TrackContainer->Progress = track->Progress;
    ShowProgress();
}

void TrackView::OpenTrack() { MusicModeCommand->LoadTrack(TrackContainer); }

void TrackView::DeleteTrack() {
    MusicModeCommand->DeleteTrack(TrackContainer);
    // The command receives the record first; only then is the row's scene object destroyed.
    engine::World::Current().Destroy(GetSceneObject());
}

}  // namespace MX::Scripts::MusicMode
