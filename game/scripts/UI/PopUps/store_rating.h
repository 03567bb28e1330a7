#pragma once
// Rating the game in the store: the phone platforms open their store page (Android's or the
// iPhone's link), every platform then stores that the player has rated, which ends the rating
// prompts and the rate card for good.

#include <string>

#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "game/scripts/Data/game_settings_data.h"

namespace MX::Scripts::UI {

struct StorePages {
    std::string AndroidRatingURI = "market://details?id=com.zarvo.game";
    std::string iOSRatingURI = "itms-apps://itunes.apple.com/app/id1459000000?action=write-review";
};

void RateGame(const StorePages& pages, QV::Modules::Settings::ISettingsCommand& settings,
              const Data::GameSettingsData& keys);

}  // namespace MX::Scripts::UI
