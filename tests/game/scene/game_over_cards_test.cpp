#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "engine/native/native_services.h"
#include "engine/native/recording/recording_ad_network.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/UI/GameOver/card_view.h"
#include "tests/game/scene/main_scene_screens.h"

namespace MX::Scene {
namespace {

using engine::native::AdKind;
using Scripts::UI::RateUsCardView;
using Scripts::UI::X2CardView;

using GameOverCards = MainSceneScreens;

// The enabled card: "rate", "double" or "" for none; at most one is ever enabled.
std::string Shown(const Scripts::UI::GameOverMenuView& menu) {
    std::string shown;
    int enabled = 0;
    for (const auto& card : menu.cardViews) {
        if (!card || !card->IsCardEnabled) continue;
        ++enabled;
        shown = dynamic_cast<RateUsCardView*>(card.Get()) ? "rate" : dynamic_cast<X2CardView*>(card.Get()) ? "double" : "?";
    }
    EXPECT_LE(enabled, 1);
    return shown;
}

Scripts::UI::CardView* Card(const Scripts::UI::GameOverMenuView& menu, const std::string& kind) {
    for (const auto& card : menu.cardViews) {
        const bool rate = dynamic_cast<RateUsCardView*>(card.Get()) != nullptr;
        if (card && rate == (kind == "rate")) return card.Get();
    }
    return nullptr;
}

// One card at most, never the same twice running while another can show; the only one that
// can show comes again; none when none can. The rate card offers itself until the player rated,
// the double-score card while a rewarded ad is ready.
TEST_F(GameOverCards, EachPickShowsACardThatCanShowOtherThanTheLastWhereThereIsOne) {
    auto ads = std::make_shared<engine::native::RecordingAdNetwork>();
    engine::native::NativeServices::Current().SetAdNetwork(ads);
    auto settings = Resolve<QV::Modules::Settings::ISettingsCommand>();
    auto keys = Resolve<Scripts::Data::GameSettingsData>();
    EndRun(3.0f);  // no rewarded ad ready: the rate card is the last shown
    ASSERT_EQ(Shown(GameOver()), "rate");

    enum class Step { Pick, RateCardAction, DoubleCardAction };
    const struct {
        const char* name;
        bool rated;
        bool rewardedReady;
        Step step;
        const char* shown;
    } steps[] = {
        {"the only card that can show, shown last, comes again", false, false, Step::Pick, "rate"},
        {"another card than the last", false, true, Step::Pick, "double"},
        {"and back", false, true, Step::Pick, "rate"},
        {"rated: only the double card", true, true, Step::Pick, "double"},
        {"the double card alone, shown last, comes again", true, true, Step::Pick, "double"},
        {"nothing can show", true, false, Step::Pick, ""},
        {"the last shown stays the double card", false, true, Step::Pick, "rate"},
        {"rating picks a new card, without the rate card", false, true, Step::RateCardAction, "double"},
        {"the double card shows a rewarded ad and stays", true, true, Step::DoubleCardAction, "double"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        settings->SetBool(keys->RateUsShowedSetting, s.rated);
        ads->SetAvailable(AdKind::Rewarded, s.rewardedReady);
        ads->ClearCalls();
        switch (s.step) {
            case Step::Pick: GameOver().GenerateNewCard(); break;
            case Step::RateCardAction: Card(GameOver(), "rate")->Action(); break;
            case Step::DoubleCardAction: Card(GameOver(), "double")->Action(); break;
        }
        EXPECT_EQ(Shown(GameOver()), s.shown);
        EXPECT_EQ(settings->GetBool(keys->RateUsShowedSetting), s.rated || s.step == Step::RateCardAction);
        const auto& calls = ads->Calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "Show(rewarded)"), s.step == Step::DoubleCardAction ? 1 : 0);
    }
}

}  // namespace
}  // namespace MX::Scene
