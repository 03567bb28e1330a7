#pragma once
// The revive screen: an additive menu over the game with a ring that empties in Duration seconds
// of scaled time, a continue button (revive, then a video ad) and a close button. The rules are
// ReviveOffer's; this view feeds it the menu's hooks and frames and draws its ring.

#include <memory>
#include <optional>

#include "QV.Modules.UI/Views/qv_menu_view.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/UI/revive_offer.h"

namespace MX::Scripts::UI {

class ReviveMenuView final : public QV::Modules::UI::QVMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.ReviveMenuView";

    // Designer-set.
    engine::Ref<engine::Image> CountdownImage;  // radial fill
    float Duration = 5.0f;

    // Bound to the menu's buttons.
    void ContinueGame();
    void CloseRevive();

    void Inject(engine::Injector& in) override;

protected:
    void InitializeMenu() override;
    void OnMenuShown() override;
    void OnMenuClosed() override;
    void OnUpdate() override;
    void OnApplicationFocus(bool focused) override;

private:
    void DrawRing();

    std::shared_ptr<Game::IGameCommand> GameCommand;
    std::shared_ptr<QV::Modules::Sounds::ISoundCommand> SoundCommand;
    std::shared_ptr<QV::Modules::Ads::IAdsCommand> AdsCommand;
    std::shared_ptr<QV::Modules::Ads::IAdsData> AdsData;
    std::shared_ptr<QV::Modules::Ads::IAdsListener> AdsListener;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
    std::optional<ReviveOffer> offer_;
};

}  // namespace MX::Scripts::UI
