/*
 * Keeps the Controls menu's status line in step with its toggles and runs the question pop-up that
 * offers this menu. Toggle events arrive by name through the methods bound at the end, update the
 * stored state and rebuild the line. The question schedules its own showing and reacts to its two
 * buttons; Yes leads on to the Controls menu. The types and methods must be registered before the
 * scene's names for them can be resolved.
 */
#include "game/scene/demo_controls_views.h"

#include <iterator>

#include "QV.Components.UI/Events/bindable_methods.h"
#include "engine/localization/localization.h"
#include "engine/tween/tweens.h"
#include "engine/types/type_registry.h"

namespace MX::Scene {
namespace {

using QV::Modules::UI::PopUpEventTypes;
using QV::Modules::UI::QVMenu;
using QV::Modules::UI::QVPopUp;

// Long enough after start-up for the menus to have settled (and after the demo menu's golden frame).
constexpr float kQuestionDelay = 1.5f;

// Looks the text up at the moment of the call, so callers must ask again after a language change.
std::string Term(const std::string& term) { return engine::Localization::Instance().Get(term); }

}  // namespace

void DemoControlsMenuView::InitializeMenu() {
    // The two states start in opposite directions: the sound state is read from the toggle, while
    // the theme index, 1 for Day at first, is pushed into the selector.
    if (sound) soundOn_ = sound->IsOn();
    if (theme) theme->SetIndex(themeIndex_);
    // The status line is plain composed text, so it has to be rebuilt here for a new language.
    Listen(engine::Localization::Instance().OnLanguageChanged, [this] { ShowStatus(); });
    ShowStatus();
}

void DemoControlsMenuView::ShowSound(bool isOn) {
    soundOn_ = isOn;
    ShowStatus();
}

void DemoControlsMenuView::ShowTheme(int index) {
    themeIndex_ = index;
    ShowStatus();
}

void DemoControlsMenuView::ShowStatus() {
    if (!status) return;
    // An index outside the three terms falls back to 0, so -1 or 3 shows Controls/Night and never
    // reads past the array. With the sound on and index 1 the line joins the texts of
    // Controls/Sound, Controls/On and Controls/Day.
    const int theme = themeIndex_ >= 0 && themeIndex_ < static_cast<int>(std::size(kDemoThemeTerms)) ? themeIndex_ : 0;
    status->SetText(Term("Controls/Sound") + " " + Term(soundOn_ ? "Controls/On" : "Controls/Off") + "  \u00b7  " +
                    Term(kDemoThemeTerms[theme]));
}

void DemoQuestionPopUpView::Init() {
    auto answer = [this](const engine::Ref<QV::Components::UI::QVButton>& button, PopUpEventTypes type) {
        if (!button) return;
        // The connections are kept in answers_, a member of the view whose `this` the handlers
        // capture. `type` is captured by value because the lambda outlives this call.
        answers_.push_back(button->OnPointerClickCallback.Connect([this, type](engine::PointerEventData&) {
            PopUpButtonClick(type);
            // Once the pop-up menu has closed, so that the Controls menu opens on top.
            if (type == PopUpEventTypes::Yes) UICommand->ShowAdditiveMenu(QVMenu(kDemoControlsMenu), false);
        }));
    };
    answer(yes, PopUpEventTypes::Yes);
    answer(no, PopUpEventTypes::No);
}

void DemoQuestionPopUpView::PostInit() {
    engine::Tweens::DelayedCall(kQuestionDelay, [this] {
        // The texts are translated when the delay ends and not when it is scheduled, so a language
        // chosen in between is respected. They arrive in OnPopUpShow in the same order.
        UICommand->ShowPopUp(QVPopUp(kDemoQuestionPopUp), false, Term("Controls/AskTitle"), Term("Controls/AskBody"));
    })
        .SetUnscaled(true)
        .SetTarget(*this);
}

void DemoQuestionPopUpView::OnPopUpShow(const std::string& titleText, const std::string& bodyText) {
    if (title) title->SetText(titleText);
    if (body) body->SetText(bodyText);
}

void RegisterDemoControlsTypes(engine::TypeRegistry& registry) {
    const std::string module = "MX.Scene";
    registry.Register<DemoControlsMenuView>(module, DemoControlsMenuView::kFullTypeName);
    registry.Register<DemoPopUpsMenuView>(module, DemoPopUpsMenuView::kFullTypeName);
    registry.Register<DemoQuestionPopUpView>(module, DemoQuestionPopUpView::kFullTypeName);
    auto& methods = QV::Components::UI::BindableMethods::Instance();
    // The names are the strings LiveCall puts into the scene's events, and the template argument
    // is the type of the value passed along. Renaming a method means changing both places.
    methods.Register<DemoControlsMenuView, bool>(DemoControlsMenuView::kFullTypeName, "ShowSound",
                                                 &DemoControlsMenuView::ShowSound);
    methods.Register<DemoControlsMenuView, int>(DemoControlsMenuView::kFullTypeName, "ShowTheme",
                                                &DemoControlsMenuView::ShowTheme);
}

}  // namespace MX::Scene
