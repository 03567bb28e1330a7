#pragma once
// One language button of the settings menu: a tap applies the LanguageSwitch on its object;
// the button of the current language shows at full alpha, every other at half, after each
// switch and whenever the settings menu is shown.

#include <memory>
#include <string>

#include "QV.Components.UI/Buttons/qv_button.h"
#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/UI/Settings/language_switch.h"

namespace MX::Scripts::UI {

class LocalizationButton final : public QV::Core::QVView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.LocalizationButton";

    // Found when the view initializes.
    engine::Ref<engine::Image> ButtonImage;
    engine::Ref<engine::Label> LanguageText;
    std::string ButtonLanguageName;

    void Inject(engine::Injector& in) override;

protected:
    void Init() override;

private:
    void Highlight(const std::string& language);

    std::shared_ptr<QV::Modules::UI::IUIListener> UIListener;
    std::shared_ptr<Data::GameSettingsData> gameSettings;
    engine::Ref<QV::Components::UI::QVButton> sfButton;
    engine::Ref<LanguageSwitch> languageSwitch;
};

}  // namespace MX::Scripts::UI
