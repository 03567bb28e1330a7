#pragma once
// The layout the share camera draws: the best score with one decimal and a burst of particles,
// set at every game over (the best score, not the run's) and the particles stopped when the
// game-over menu hides.

#include <memory>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"

namespace engine {
class SceneObject;
}

namespace MX::Scripts::UI {

class SharingView final : public QV::Core::QVView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.SharingView";

    // Designer-set.
    engine::Ref<engine::Label> RecordText;
    engine::Ref<engine::SceneObject> Particles;

    void Inject(engine::Injector& in) override;

protected:
    void Init() override;

private:
    void SetParticles(bool active);

    std::shared_ptr<Game::IGameListener> GameListener;
    std::shared_ptr<Game::IGameData> GameData;
    std::shared_ptr<QV::Modules::UI::IUIListener> UIListener;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
};

}  // namespace MX::Scripts::UI
