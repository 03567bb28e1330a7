/*
 * Gathers the particle emitters below this object once, then leaves the work to signals. Game
 * start, pause and game over all end in SwitchManipulators, while an enemy colour change is passed
 * on as a broadcast event. Inject must run before Init, which uses the injected listeners at once.
 */
#include "game/scripts/Playfield/backgrounds_view.h"

#include "QV.Modules.Events/Controller/i_events_command.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/render/particle_component.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace MX::Scripts::Playfield {

void BackgroundsView::Inject(engine::Injector& in) {
    in.Member(gameListener);
    in.Member(themesListener);
    in.Member(uiData);
    in.Member(gameSettings);
    in.Member(eventsCommand);
    QVView::Inject(in);
}

void BackgroundsView::Init() {
    // Gathered only here, as plain pointers: an emitter added below this object later is not
    // switched.
    particles = GetSceneObject().GetComponentsInChildren<engine::ParticleEmitter>(true);
    // Off until the first start signal, whatever the emitters were designed with.
    SwitchManipulators(false);
    Listen(gameListener->OnGameStart(), [this] { SwitchManipulators(true); });
    Listen(gameListener->OnGamePause(), [this] { SwitchManipulators(false); });
    Listen(gameListener->OnGameOver(), [this] { SwitchManipulators(false); });
    Listen(themesListener->OnEnemyColorChange(), [this](engine::Color) {
        if (uiData->CurrentMenu() == gameSettings->GameMenu) eventsCommand->Broadcast(gameSettings->RecalculateColorsEvent);
    });
}

void BackgroundsView::SwitchManipulators(bool enabled) {
    for (engine::ParticleEmitter* system : particles) {
        for (engine::ParticleManipulator& manipulator : system->settings.manipulators) manipulator.enabled = enabled;
    }
}

}  // namespace MX::Scripts::Playfield
