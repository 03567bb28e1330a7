/*
 * Prepares the share layout from game signals, so it is filled in before a picture is asked for.
 * Init subscribes once; SetParticles is the one place that switches the burst and tolerates a
 * missing object.
 */
#include "game/scripts/UI/Sharing/sharing_view.h"

#include "QV.Core/Utils/qv_number_format.h"
#include "engine/scene/scene_object.h"

namespace MX::Scripts::UI {

void SharingView::Inject(engine::Injector& in) {
    in.Member(GameListener);
    in.Member(GameData);
    in.Member(UIListener);
    in.Member(gameSettings);
    QVView::Inject(in);
}

void SharingView::Init() {
    SetParticles(false);
    Listen(GameListener->OnGameOver(), [this] {
        if (RecordText) RecordText->SetText(QV::Core::FormatFixed1(GameData->BestScore()));
        SetParticles(true);
    });
    Listen(UIListener->OnMenuHide(), [this](const QV::Modules::UI::QVMenu& menu) {
        // Other menus hide too, and must not stop the burst while the game-over menu is still up.
        if (menu == gameSettings->GameOverMenu) SetParticles(false);
    });
}

void SharingView::SetParticles(bool active) {
    if (Particles) Particles->SetActive(active);
}

}  // namespace MX::Scripts::UI
