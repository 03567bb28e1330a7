/*
 * Builds the Controls menu, the pop-up menu and the button that opens the first of them, and lists
 * both menus and the question pop-up in the UI module. The controls are wired as data: an event
 * holds either a framework action with JSON parameters or a persistent call that names a target, a
 * type and a method. Toggle changes reach DemoControlsMenuView through such calls, so the method
 * names here must match those bound in RegisterDemoControlsTypes. The module entries find the view
 * classes the same way, by full type name.
 */
#include "game/scene/demo_controls.h"

#include <string>

#include "QV.Modules.UI/Module/ui_module.h"
#include "QV.Modules.UI/Module/ui_module_events.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/scene/demo_controls_views.h"
#include "game/scene/demo_ui_builder.h"

namespace MX::Scene {
namespace {

using QV::Components::UI::QVButton;
using QV::Components::UI::QVButtonCustomEvent;
using QV::Components::UI::QVButtonEventFireTypes;
using QV::Components::UI::QVButtonTransitions;
using QV::Components::UI::QVButtonTweenAnimationTypes;
using QV::Components::UI::QVEventTypes;
using QV::Components::UI::QVToggle;
using QV::Components::UI::QVTweenAnimation;
using QV::Components::UI::PersistentCall;
using QV::Components::UI::PersistentCallModes;

constexpr engine::Color kPanelColor{0.1f, 0.12f, 0.22f, 1.0f};
constexpr engine::Color kTrackColor{0.2f, 0.23f, 0.36f, 1.0f};
constexpr engine::Color kAccentColor{0.22f, 0.5f, 0.9f, 1.0f};
constexpr engine::Color kCloseColor{0.98f, 0.45f, 0.25f, 1.0f};
// Used twice: for the pop-up's Yes button and for the switch's knob in the on position.
constexpr engine::Color kYesColor{0.2f, 0.7f, 0.45f, 1.0f};
constexpr engine::Color kNoColor{0.45f, 0.48f, 0.6f, 1.0f};
constexpr engine::Color kOpenColor{0.2f, 0.62f, 0.62f, 1.0f};
constexpr engine::Color kKnobOffColor{0.7f, 0.72f, 0.8f, 1.0f};

engine::Color Shaded(engine::Color color, float brightness) {
    return {color.r * brightness, color.g * brightness, color.b * brightness, color.a};
}

// A button with a rounded image and a label; with `tint`, the image's colour is tweened
// to lighter while hovered and darker while pressed.
QVButton& AddControlButton(engine::Transform& parent, const std::string& name, const std::string& term, engine::Color color,
                           engine::Vector2 position, engine::Vector2 size, bool tint = true) {
    engine::RectTransform& rect = AddPanel(parent, name, "RoundedBox", color, position, size);
    AddLabel(rect.GetTransform(), "Label", term, 52, {0.0f, 0.0f}, size).bold = true;
    auto* button = rect.GetSceneObject().AddComponent<QVButton>();
    // The tints derive from the image's own colour, so the normal state looks the same as the
    // untouched panel. A caller that sets another transition itself passes false, as the Next
    // Theme button does.
    if (tint) {
        button->Transition = QVButtonTransitions::ColorTint;
        button->blendColors = false;
        button->ColorTintTime = 0.12f;
        button->SetNormalColor(color);
        button->SetHighlitedColor(Shaded(color, 1.15f));
        button->SetPressedColor(Shaded(color, 0.7f));
    }
    return *button;
}

// A designer event that runs a UI module action on a menu when the button is clicked.
QVButtonCustomEvent MenuAction(const char* action, const char* menu) {
    QVButtonCustomEvent event;
    event.EventFireType = QVButtonEventFireTypes::OnButtonClick;
    event.EventType = QVEventTypes::QuvaneFramework;
    event.QVFrameworkEvent.Module = std::string(QV::Modules::UI::UIModuleEvents::kFullTypeName) + ", QV.Modules.UI";
    event.QVFrameworkEvent.Action = action;
    // The parameters are joined as text with no escaping, so a menu name must hold no quotes or
    // backslashes. For "Controls" the result is {"Menu": {"name": "Controls", "names":
    // ["Controls"]}, "Force": false}.
    event.QVFrameworkEvent.Parameters =
        std::string(R"({"Menu": {"name": ")") + menu + R"(", "names": [")" + menu + R"("]}, "Force": false})";
    return event;
}

// A scale tween in the plane of the screen; z stays 1. A loop count of -1 repeats without end,
// which suits a resting state, while the hover and press tweens run once.
QVTweenAnimation ScaleTo(float scale, float duration, int loops) {
    QVTweenAnimation tween;
    tween.tweenType = QVButtonTweenAnimationTypes::Scale;
    tween.vector = {scale, scale, 1.0f};
    tween.duration = duration;
    tween.loops = loops;
    tween.ease = engine::Ease::OutQuad;
    return tween;
}

// An on/off switch: a track with a knob on the left (off) or the right (on).
QVToggle& AddSwitch(engine::Transform& parent, engine::Vector2 position) {
    engine::RectTransform& track = AddPanel(parent, "Sound Switch", "RoundedBox", kTrackColor, position, {220.0f, 100.0f});
    auto* toggle = track.GetSceneObject().AddComponent<QVToggle>();
    // The view reads this state back in InitializeMenu, so the status line starts from what is set
    // here.
    toggle->isOn = true;
    toggle->SwitchDuration = 0.25f;
    // Both knobs are 76 wide and sit 55 from the middle, so they reach 93 of the track's half
    // width of 110 and leave 17 at either end. The lambda returns the knob's image, which is what
    // the toggle takes as its graphic.
    auto knob = [&](const char* name, engine::Color color, float x) {
        return AddPanel(track.GetTransform(), name, "Circle", color, {x, 0.0f}, {76.0f, 76.0f})
            .GetSceneObject()
            .GetComponent<engine::Image>();
    };
    toggle->OffGraphic = knob("Off", kKnobOffColor, -55.0f);
    toggle->OnGraphic = knob("On", kYesColor, 55.0f);
    return *toggle;
}

// A sliding selector of three labels (night, day, automatic) over a marker; tap or drag.
QVToggle& AddThemeSelector(engine::Transform& parent, engine::Vector2 position) {
    engine::RectTransform& row = AddPanel(parent, "Theme Selector", "RoundedBox", kTrackColor, position, {760.0f, 130.0f});
    auto* toggle = row.GetSceneObject().AddComponent<QVToggle>();
    toggle->ToggleType = QV::Components::UI::QVToggleTypes::Custom;
    toggle->SwitchToPressedElement = true;
    toggle->SwitchDuration = 0.3f;
    const engine::Vector2 elementSize{230.0f, 110.0f};
    // The marker is added before the labels so that they are drawn over it, and has the size of
    // one element so that it fills the place it slides to.
    engine::RectTransform& holder = AddPanel(row.GetTransform(), "Holder", "RoundedBox", kAccentColor, {0.0f, 0.0f}, elementSize);
    // The marker takes no pointer hits and leaves them to the labels and the row.
    holder.GetSceneObject().GetComponent<engine::Image>()->raycastTarget = false;
    toggle->Holder = &holder;
    for (int i = 0; i < 3; ++i) {
        const char* term = kDemoThemeTerms[i];
        // Centres the three elements on the row: i = 0, 1, 2 gives x = -245, 0, 245. Each is 230
        // wide, so neighbours are 15 apart and the outer edges, at 360, stay inside the row's half
        // width of 380.
        const engine::Vector2 at{245.0f * static_cast<float>(i - 1), 0.0f};
        engine::Label& label = AddLabel(row.GetTransform(), term, term, 50, at, elementSize);
        label.bold = true;
        label.raycastTarget = true;  // the element a tap selects
        // The order of this list is the index the switch event reports, and DemoControlsMenuView
        // uses that index to look up kDemoThemeTerms, so both must keep the same order.
        toggle->ToggleElements.push_back({label.GetRectTransform()});
    }
    return *toggle;
}

// Live mode hands the event's own value to the method: the bool of a single switch for ShowSound,
// the index of a custom switch for ShowTheme. The method must be bound under this type name with
// that parameter type.
PersistentCall LiveCall(engine::SceneObject& target, const char* method) {
    return PersistentCall{&target, "", DemoControlsMenuView::kFullTypeName, method, PersistentCallModes::Live, {}};
}

// Elements are added from back to front: the shade over the whole 1080 by 1920 layout, then the
// panel, then the controls. The view sits on the menu object itself, which is why the live calls
// target `menu`.
void BuildControlsMenu() {
    engine::SceneObject& menu = MakeMenuObject("Controls Menu", 4.0f);
    engine::Transform& content = MenuContent(menu);
    AddPanel(content, "Shade", "", {0.0f, 0.0f, 0.0f, 0.5f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    AddPanel(content, "Panel", "RoundedBox", kPanelColor, {0.0f, -40.0f}, {940.0f, 1300.0f});
    AddLabel(content, "Title", "Controls/Title", 72, {0.0f, 500.0f}, {820.0f, 120.0f}).bold = true;
    AddLabel(content, "Sound", "Controls/Sound", 56, {-180.0f, 330.0f}, {360.0f, 100.0f});
    auto* view = menu.AddComponent<DemoControlsMenuView>();
    view->sound = &AddSwitch(content, {200.0f, 330.0f});
    view->sound->OnSingleSwitchEvent.Calls = {LiveCall(menu, "ShowSound")};
    AddLabel(content, "Theme", "Controls/Theme", 56, {0.0f, 200.0f}, {760.0f, 100.0f});
    view->theme = &AddThemeSelector(content, {0.0f, 70.0f});
    view->theme->OnCustomSwitchEvent.Calls = {LiveCall(menu, "ShowTheme")};
    // Has no term, because DemoControlsMenuView::ShowStatus composes its text from several terms
    // and sets it again when the language changes.
    engine::Label& status = AddLabel(content, "Status", "", 46, {0.0f, -100.0f}, {860.0f, 90.0f});
    status.color = {0.75f, 0.8f, 0.95f, 1.0f};
    view->status = &status;

    QVButton& next = AddControlButton(content, "Next Theme", "Controls/NextTheme", kAccentColor, {0.0f, -290.0f},
                                      {620.0f, 140.0f}, false);
    // This button was created without the colour tint, so the scale and shake tweens below are its
    // only feedback.
    next.Transition = QVButtonTransitions::TweenAnimation;
    next.NormalTransitions = {ScaleTo(1.04f, 0.8f, -1)};  // breathes while left alone
    next.HighlightedTransitions = {ScaleTo(1.1f, 0.15f, 1)};
    QVTweenAnimation wobble;
    wobble.tweenType = QVButtonTweenAnimationTypes::ShakeRotation;
    wobble.vector = {0.0f, 0.0f, 8.0f};
    wobble.duration = 0.3f;
    wobble.loops = 1;
    // Two tweens for one press: a quick shrink to 0.92 in 0.08 seconds and a shake around z for
    // 0.3 seconds.
    next.PressedTransitions = {ScaleTo(0.92f, 0.08f, 1), wobble};
    QVButtonCustomEvent switchTheme;
    switchTheme.EventFireType = QVButtonEventFireTypes::OnButtonClick;
    switchTheme.EventType = QVEventTypes::Engine;
    // Calls the selector directly in Void mode, since SwitchNext is given no argument here. The
    // view isn't called from this button; it hears of the change through the selector's own
    // OnCustomSwitchEvent.
    switchTheme.EngineEvent.Calls = {
        PersistentCall{&view->theme->GetSceneObject(), "", QVToggle::kFullTypeName, "SwitchNext", PersistentCallModes::Void, {}}};
    next.Events = {switchTheme};

    QVButton& close = AddControlButton(content, "Close", "Common/Close", kCloseColor, {0.0f, -480.0f}, {620.0f, 140.0f});
    // Hides by the menu's name in the module, kDemoControlsMenu, and not by the scene object's
    // name "Controls Menu".
    close.Events = {MenuAction("Hide", kDemoControlsMenu)};
}

void BuildPopUpsMenu() {
    engine::SceneObject& menu = MakeMenuObject("Pop-ups Menu", 5.0f);
    engine::Transform& content = MenuContent(menu);
    AddPanel(content, "Shade", "", {0.0f, 0.0f, 0.0f, 0.6f}, {0.0f, 0.0f}, {1080.0f, 1920.0f});
    // The question is an element of its own with its own canvas group, so the group covers the
    // dialog's panel, labels and buttons but not the shade beside it.
    engine::RectTransform& dialog = AddElement(content, "Question", {0.0f, 0.0f}, {860.0f, 620.0f});
    dialog.GetSceneObject().AddComponent<engine::CanvasGroup>();
    engine::Transform& box = dialog.GetTransform();
    AddPanel(box, "Panel", "RoundedBox", kPanelColor, {0.0f, 0.0f}, {860.0f, 620.0f});
    auto* view = dialog.GetSceneObject().AddComponent<DemoQuestionPopUpView>();
    // The title and body start empty; DemoQuestionPopUpView::OnPopUpShow fills them with the texts
    // passed to ShowPopUp.
    engine::Label& title = AddLabel(box, "Title", "", 64, {0.0f, 190.0f}, {780.0f, 120.0f});
    title.bold = true;
    view->title = &title;
    view->body = &AddLabel(box, "Body", "", 48, {0.0f, 30.0f}, {760.0f, 180.0f});
    view->yes = &AddControlButton(box, "Yes", "Common/Yes", kYesColor, {-200.0f, -180.0f}, {340.0f, 130.0f});
    view->no = &AddControlButton(box, "No", "Common/No", kNoColor, {200.0f, -180.0f}, {340.0f, 130.0f});
    menu.AddComponent<DemoPopUpsMenuView>();
}

// Uses one time for both showing and hiding. The view is given as a type name, so its class must
// be registered in the type registry.
QV::Modules::UI::MenuContainer MenuEntry(const char* name, const char* view, float time) {
    QV::Modules::UI::MenuContainer entry;
    entry.Name = name;
    entry.MenuView = QV::Core::QVScriptAsset(view);
    entry.ShowTime = time;
    entry.HideTime = time;
    return entry;
}

}  // namespace

// Appends to the module's lists, so it has to run after Menus has been assigned; an assignment
// afterwards would drop these entries.
void AddDemoControlsEntries(QV::Modules::UI::UIModule& module) {
    module.Menus.push_back(MenuEntry(kDemoControlsMenu, DemoControlsMenuView::kFullTypeName, 0.3f));
    module.Menus.push_back(MenuEntry(kDemoPopUpsMenu, DemoPopUpsMenuView::kFullTypeName, 0.25f));
    // Gives the second of the new menus the role of pop-up host, by the same name it is listed
    // under.
    module.PopUpMenu = QV::Modules::UI::QVMenu(kDemoPopUpsMenu);
    QV::Modules::UI::PopUpContainer question;
    // ShowPopUp asks for the question by this name, so the entry and
    // DemoQuestionPopUpView::PostInit share the constant.
    question.Name = kDemoQuestionPopUp;
    question.PopUpView = QV::Core::QVScriptAsset(DemoQuestionPopUpView::kFullTypeName);
    module.PopUps.push_back(question);
}

void BuildDemoControls() {
    BuildControlsMenu();
    BuildPopUpsMenu();
}

// The button spans y -475 to -365, inside the settings panel, whose lower edge is at -500. It
// carries its action as an event, so the settings view needs no reference to it.
void AddControlsButton(engine::Transform& settingsContent) {
    QVButton& open =
        AddControlButton(settingsContent, "Controls", "Controls/Open", kOpenColor, {0.0f, -420.0f}, {620.0f, 110.0f});
    open.Events = {MenuAction("Show Additive", kDemoControlsMenu)};
}

}  // namespace MX::Scene
