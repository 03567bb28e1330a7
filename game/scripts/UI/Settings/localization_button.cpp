/*
 * Connects a language button to the LanguageSwitch on its object and shows which language is
 * active. A click only calls Apply; the highlight follows from the signal that Apply raises, so a
 * language that is refused leaves the buttons as they were.
 */
#include "game/scripts/UI/Settings/localization_button.h"

#include "engine/localization/localization.h"
#include "engine/scene/scene_object.h"

namespace MX::Scripts::UI {

namespace {
constexpr float kOtherLanguageAlpha = 0.5f;
}

void LocalizationButton::Inject(engine::Injector& in) {
    in.Member(UIListener);
    in.Member(gameSettings);
    QVView::Inject(in);
}

void LocalizationButton::Init() {
    auto& object = GetSceneObject();
    sfButton = object.GetComponentInChildren<QV::Components::UI::QVButton>();
    ButtonImage = object.GetComponentInChildren<engine::Image>();
    LanguageText = object.GetComponentInChildren<engine::Label>();
    languageSwitch = object.GetComponent<LanguageSwitch>();
    if (languageSwitch) ButtonLanguageName = languageSwitch->language;
    if (sfButton) {
        Listen(sfButton->OnPointerClickCallback, [this](engine::PointerEventData&) {
            if (languageSwitch) languageSwitch->Apply();
        });
    }
    // The signal is shared by all switches, so the button of the former language dims when another
    // one is chosen.
    Listen(LanguageSwitch::OnLangiageSwitch(), [this](const std::string& language) { Highlight(language); });
    // The switch signal comes only with a choice, so opening the settings menu sets the highlight
    // from the current language.
    Listen(UIListener->OnMenuShow(), [this](const QV::Modules::UI::QVMenu& menu) {
        if (menu == gameSettings->SettingsMenu) Highlight(engine::Localization::Instance().CurrentLanguage());
    });
}

void LocalizationButton::Highlight(const std::string& language) {
    const float alpha = language == ButtonLanguageName ? 1.0f : kOtherLanguageAlpha;
    if (ButtonImage) ButtonImage->color.a = alpha;
    if (LanguageText) LanguageText->color.a = alpha;
}

}  // namespace MX::Scripts::UI
