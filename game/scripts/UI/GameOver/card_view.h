#pragma once
// The result cards of the game-over menu: at most one is shown, picked at every game over
// among those that can show (GameOverMenuView::GenerateNewCard). A card finds its menu among
// its parents and starts disabled (invisible, not touchable).
//
//   RateUsCardView  while the player has not rated: rates the game, then another card is picked
//   X2CardView      while a rewarded ad is ready: shows it; a completed one doubles the next run

#include <memory>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.Ads/Controller/ads_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas_group.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/UI/PopUps/store_rating.h"

namespace MX::Scripts::UI {

class GameOverMenuView;

class CardView : public QV::Core::QVView {
public:
    engine::Ref<engine::CanvasGroup> CanvasGroup;
    bool IsCardEnabled = false;
    engine::Ref<GameOverMenuView> GameOverMenu;

    void EnableCard();
    void DisableCard();
    virtual bool CanShowCard() = 0;
    // Bound to the card's button.
    virtual void Action() = 0;

protected:
    // Finds the menu and the canvas group, then disables the card.
    void Awake() override;

private:
    void SetCardState(bool enabled);
};

class RateUsCardView final : public CardView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.RateUsCardView";

    StorePages storePages;  // designer-set

    bool CanShowCard() override;
    void Action() override;
    void RateUs();

    void Inject(engine::Injector& in) override;

private:
    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
};

class X2CardView final : public CardView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.X2CardView";

    bool CanShowCard() override;
    void Action() override;

    void Inject(engine::Injector& in) override;

protected:
    void Init() override;

private:
    void OnRewardedCallback(const std::string& state);

    std::shared_ptr<Game::IGameCommand> gameCommand;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
    std::shared_ptr<QV::Modules::UI::IUICommand> uiCommand;
    std::shared_ptr<QV::Modules::Ads::IAdsListener> adsListener;
    std::shared_ptr<QV::Modules::Ads::IAdsCommand> adsCommand;
    std::shared_ptr<QV::Modules::Ads::IAdsData> adsData;
};

}  // namespace MX::Scripts::UI
