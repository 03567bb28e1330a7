#pragma once
// The gift timer on the game-over menu: the wait until the next gift (GiftTimerText), or, once
// the gift is due, an empty text and the ready animation. It reads the clock only while the
// game-over menu is current. Its button opens the gift menu over the game menu when a gift is
// ready.

#include <memory>

#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "QV.Core/Views/qv_view.h"
#include "engine/animation/animator.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Gifts/gifts_interfaces.h"

namespace MX::Scripts::UI {

class GiftTimerView final : public QV::Core::QVView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.GiftTimerView";

    // Designer-set.
    engine::Ref<engine::Label> giftTimeDateText;
    engine::Ref<engine::Image> giftImage;
    engine::Ref<engine::Animator> giftAnimator;
    // Where the time comes from (tests set their own).
    Gifts::UtcClock clock = Gifts::SystemUtcNow;

    // Bound to the timer's button.
    void TakeGift();

    void Inject(engine::Injector& in) override;

protected:
    void Init() override;
    void OnLateUpdate() override;

private:
    std::shared_ptr<Gifts::IGiftsData> giftsData;
    std::shared_ptr<QV::Modules::UI::IUIData> uiData;
    std::shared_ptr<QV::Modules::UI::IUICommand> uiCommand;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
    engine::Vector2 defaultPosition;
};

}  // namespace MX::Scripts::UI
