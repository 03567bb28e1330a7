#include "game/scripts/Root/initialization.h"

#include <cstdint>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Modules.Ads/Controller/ads_interfaces.h"
#include "QV.Modules.GameCenter/Controller/game_center_interfaces.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Root/game_configuration.h"
#include "engine/resources/resources.h"

namespace MX::Scripts::Root {
namespace {

// The publisher key of the game's configuration; empty, with a warning that never shows the
// key, when the configuration is missing or the key has the wrong form.
std::string PublisherKey() {
    const auto configuration = engine::Resources::Load<GameConfiguration>(GameConfiguration::kResourceName);
    if (!configuration || !IsPublisherKey(configuration->AdsPublisherKey)) {
        QV::Core::QVDebug::LogWarningFormat(
            "[MX] - [Root] - '{0}' holds no ad publisher key of 32 lowercase hexadecimal digits",
            GameConfiguration::kResourceName);
        return {};
    }
    return configuration->AdsPublisherKey;
}

}  // namespace

Initialization::Initialization() : runsSetting_({"DEFAULT", "RUNS"}) {}

void Initialization::Inject(engine::Injector& in) {
    in.Member(settingsCommand_);
    in.Member(uiListener_);
    in.Member(uiData_);
    in.Member(adsCommand_);
    in.Member(gameSettings_);
    in.Member(gameCenterCommand_);
}

void Initialization::Initialize(bool /*isDebug*/) {
    Load();
    Listen();
}

void Initialization::Load() {
    const std::int32_t runs = settingsCommand_->GetInt(runsSetting_);
    settingsCommand_->SetBool(gameSettings_->IsFirstRunSetting, runs == 0);
    // Unsigned arithmetic wraps where a signed overflow would be undefined.
    settingsCommand_->SetInt(runsSetting_, static_cast<std::int32_t>(static_cast<std::uint32_t>(runs) + 1u));
    adsCommand_->Connect(PublisherKey(), 0);
    gameCenterCommand_->Connect();
}

void Initialization::Listen() {
    menuShowConnection_ = uiListener_->OnMenuShow().Connect([this](const QV::Modules::UI::QVMenu& menu) { OnMenuShow(menu); });
    // A menu closing over the game-over menu uncovers it without showing it again.
    menuClosedConnection_ =
        uiListener_->OnMenuClosed().Connect([this](const QV::Modules::UI::QVMenu&) { OnMenuClosed(); });
}

void Initialization::OnMenuShow(const QV::Modules::UI::QVMenu& menu) {
    bannerShown_ = menu.Equals(gameSettings_->GameOverMenu);
    if (bannerShown_) {
        adsCommand_->ShowBanner(false);
    } else {
        adsCommand_->HideBanner();
    }
}

void Initialization::OnMenuClosed() {
    const bool gameOverOnTop =
        uiData_->ShownMenusCount() == 1 && uiData_->CurrentMenu().Equals(gameSettings_->GameOverMenu);
    if (!gameOverOnTop || bannerShown_) return;
    bannerShown_ = true;
    adsCommand_->ShowBanner(false);
}

}  // namespace MX::Scripts::Root
