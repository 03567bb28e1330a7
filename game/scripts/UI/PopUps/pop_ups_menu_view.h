#pragma once
// The game's pop-up host: the UI service shows every pop-up inside it. It also carries the rate
// pop-up's rating button.

#include <memory>

#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.UI/Views/qv_pop_ups_menu_view.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/UI/PopUps/store_rating.h"

namespace MX::Scripts::UI {

class PopUpsMenuView final : public QV::Modules::UI::QVPopUpsMenuView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.PopUpsMenuView";

    StorePages storePages;  // designer-set

    // Bound to the rate pop-up's button.
    void RateUs();

    void Inject(engine::Injector& in) override;

private:
    std::shared_ptr<QV::Modules::Settings::ISettingsCommand> settingsCommand;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
};

}  // namespace MX::Scripts::UI
