#pragma once
// Drives the background particle emitters below it: their attraction manipulators work only
// while a run is going (on at the start, off at death and game over; a revive leaves them off
// until the next start), and an enemy colour change on the game menu asks every coloured part
// to recalculate (RecalculateColorsEvent).

#include <memory>
#include <vector>

#include "QV.Core/Views/qv_view.h"

namespace engine {
class ParticleEmitter;
}
namespace QV::Modules::Events {
class IEventsCommand;
}
namespace QV::Modules::UI {
class IUIData;
}
namespace MX::Scripts::Data {
struct GameSettingsData;
}
namespace MX::Scripts::Game {
class IGameListener;
}
namespace MX::Scripts::Themes {
class IThemesListener;
}

namespace MX::Scripts::Playfield {

class BackgroundsView : public QV::Core::QVView {
public:
    void Inject(engine::Injector& in) override;

protected:
    void Init() override;

private:
    void SwitchManipulators(bool enabled);

    std::shared_ptr<Game::IGameListener> gameListener;
    std::shared_ptr<Themes::IThemesListener> themesListener;
    std::shared_ptr<QV::Modules::UI::IUIData> uiData;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
    std::shared_ptr<QV::Modules::Events::IEventsCommand> eventsCommand;
    std::vector<engine::ParticleEmitter*> particles;
};

}  // namespace MX::Scripts::Playfield
