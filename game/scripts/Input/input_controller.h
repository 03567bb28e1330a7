#pragma once
// Turns touches or the mouse into the game's touch events and a finger position in world
// units. Touches are read only while the game menu is the one menu shown, so menus and
// pop-ups never move the player; the back key is reported whatever is shown. Ticked once per
// frame by the container.
//
// Desktop (and editor): the finger is the mouse; a left press is a touch down; the space key
// stands in for lifting the finger (releasing the button raises nothing). Phones: the first
// touch only; a touch that ends raises OnTouchUp, a cancelled one nothing.

#include <memory>

#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/di/injectable.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Input/input_interfaces.h"

namespace MX::Scripts::Input {

class InputController final : public IInputData, public IInputListener, public engine::ITickable {
public:
    using InjectConstructor = engine::ConstructorArgs<QV::Modules::UI::IUIData, Data::GameSettingsData>;

    InputController(std::shared_ptr<QV::Modules::UI::IUIData> uiData,
                    std::shared_ptr<Data::GameSettingsData> gameSettings);

    void Tick() override;

    engine::Vector2 FingerPosition() const override { return fingerPosition_; }
    engine::Signal<bool>& OnTouchDown() override { return onTouchDown_; }
    engine::Signal<>& OnTouchUp() override { return onTouchUp_; }
    engine::Signal<>& OnBack() override { return onBack_; }

private:
    bool GameMenuIsTheOnlyMenu() const;
    void ReadDesktopInput();
    void ReadTouchInput();
    // Screen point to world x and y through the main camera (unchanged without one).
    static engine::Vector2 ScreenToWorld(engine::Vector2 screen);
    // Whether any collider at the point belongs to an object tagged "Player".
    static bool PlayerIsAt(engine::Vector2 world);

    std::shared_ptr<QV::Modules::UI::IUIData> uiData_;
    std::shared_ptr<Data::GameSettingsData> gameSettings_;
    engine::Vector2 fingerPosition_;
    engine::Signal<bool> onTouchDown_;
    engine::Signal<> onTouchUp_;
    engine::Signal<> onBack_;
};

}  // namespace MX::Scripts::Input
