/*
 * Builds menus as trees of objects in the current world and hands back references to the parts.
 * MakeMenu lays the base: a camera, a canvas drawn through it and a stretched content object, on
 * which callers then place elements. The element builders stack up: a button is a panel plus a
 * label, a panel is an element plus an image, and each element starts in Child. Two object names,
 * "[CONTENT]" and "Label", tie the builders to the lookups that later find those parts again.
 */
#include "game/scene/ui_builder.h"

#include <algorithm>

#include "QV.Components.UI/Buttons/qv_button.h"

#include "QV.Modules.UI/Views/qv_camera_bridge.h"
#include "engine/core/check.h"
#include "engine/render/camera.h"
#include "engine/render/particle_component.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"
#include "game/scene/playfield.h"

namespace MX::Scene {
namespace {

// The menus' cameras show 2 x kCameraSize world units over the 1920 canvas units of the design.
constexpr float kWorldUnitsPerCanvasUnit = 2.0f * kCameraSize / 1920.0f;

engine::SceneObject& Child(engine::Transform& parent, const std::string& name) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name);
    // A menu's main camera draws only this layer, so an object left on another one would not show
    // through it.
    object.SetLayer(kUILayer);
    object.GetTransform().SetParent(&parent, false);
    return object;
}

engine::Color Shaded(engine::Color color, float brightness) {
    return {std::min(1.0f, color.r * brightness), std::min(1.0f, color.g * brightness),
            std::min(1.0f, color.b * brightness), color.a};
}

}  // namespace

engine::Camera& AddLayerCamera(engine::SceneObject& menu, const std::string& name, int layer, float depth) {
    engine::SceneObject& cameraObject = Child(menu.GetTransform(), name);
    // With the clip planes below, an unscaled menu is seen from 99.9 units in front of its plane
    // to 100 behind it.
    cameraObject.GetTransform().SetLocalPosition({0.0f, 0.0f, -100.0f});
    auto* camera = cameraObject.AddComponent<engine::Camera>();
    // Clearing depth alone keeps the picture that earlier cameras have drawn.
    camera->clearFlags = engine::CameraClearFlags::Depth;
    // One layer gives one bit: layer 4 becomes mask 16. The camera's own object stays on the UI
    // layer, whichever layer it draws.
    camera->cullingMask = Scripts::Constants::Layers::MaskOf(layer);
    camera->nearClipPlane = 0.1f;
    camera->farClipPlane = 200.0f;
    camera->depth = depth;
    cameraObject.AddComponent<QV::Modules::UI::QVCameraBridge>();
    return *camera;
}

engine::ParticleEmitter& AddCanvasEffect(engine::SceneObject& menu, const std::string& name, engine::Vector2 canvasPoint,
                                         int layer, std::uint64_t seed) {
    engine::SceneObject& object = Child(menu.GetTransform(), name);
    // Replaces the UI layer that Child has set, so the effect needs a camera whose mask includes
    // `layer`, such as one from AddLayerCamera.
    object.SetLayer(layer);
    // Canvas units become world units around the menu's centre: the canvas point (0, 960) lands
    // kCameraSize above it, the top edge of the view.
    object.GetTransform().SetLocalPosition({canvasPoint.x * kWorldUnitsPerCanvasUnit, canvasPoint.y * kWorldUnitsPerCanvasUnit, 0.0f});
    auto* emitter = object.AddComponent<engine::ParticleEmitter>();
    emitter->SetSeed(seed);
    return *emitter;
}

engine::SceneObject& MakeMenuObject(const std::string& name, float cameraDepth) {
    engine::SceneObject& menu = engine::World::Current().CreateObject(name);
    MakeMenu(menu, cameraDepth);
    return menu;
}

// Meant to run once per object: a second run would add another camera and another "[CONTENT]"
// child.
void MakeMenu(engine::SceneObject& menu, float cameraDepth) {
    menu.SetLayer(kUILayer);
    // The camera comes first because the canvas below takes its address. Its name is built from
    // the menu's, so the menu must be named by now.
    engine::Camera& camera = AddLayerCamera(menu, "[CAMERA] " + menu.Name(), kUILayer, cameraDepth);

    menu.AddComponent<engine::RectTransform>();
    auto* canvas = menu.AddComponent<engine::Canvas>();
    canvas->renderMode = engine::RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = &camera;
    auto* scaler = menu.AddComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = engine::ScreenMatchMode::Expand;
    menu.AddComponent<engine::CanvasGroup>();
    menu.AddComponent<engine::GraphicRaycaster>();

    engine::SceneObject& content = Child(menu.GetTransform(), "[CONTENT]");
    auto* rect = content.AddComponent<engine::RectTransform>();
    // Anchors on the parent's corners with a zero size delta make the content exactly as large as
    // the canvas, whatever its size.
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({0.0f, 0.0f});
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

// Needs a menu that has been through MakeMenu: the result of Find is dereferenced directly, and
// the name must match the one given there.
engine::Transform& MenuContent(engine::SceneObject& menu) { return *menu.GetTransform().Find("[CONTENT]"); }

// Leaves the anchors as the component creates them; a caller that wants stretching sets them
// afterwards on the returned rect, as MakeMenu does for its content.
engine::RectTransform& AddElement(engine::Transform& parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size) {
    auto* rect = Child(parent, name).AddComponent<engine::RectTransform>();
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

engine::RectTransform& AddPanel(engine::Transform& parent, const std::string& name, const std::string& sprite,
                                engine::Color color, engine::Vector2 position, engine::Vector2 size) {
    engine::RectTransform& rect = AddElement(parent, name, position, size);
    auto* image = rect.GetSceneObject().AddComponent<engine::Image>();
    image->SetSprite(sprite);
    // A ColorSet put on this object later replaces red, green and blue but keeps the alpha given
    // here.
    image->color = color;
    return rect;
}

engine::Label& AddLabel(engine::Transform& parent, const std::string& name, const std::string& term, int fontSize,
                        engine::Vector2 position, engine::Vector2 size, const std::string& text) {
    engine::SceneObject& object = AddElement(parent, name, position, size).GetSceneObject();
    auto* label = object.AddComponent<engine::Label>();
    label->fontSize = fontSize;
    label->alignment = engine::TextAnchor::MiddleCenter;
    // Keeps the text from taking pointer hits, so a click on a caption reaches the button under
    // it.
    label->raycastTarget = false;
    label->SetText(text);
    // Only a label with a term gets a LocalizedText component; one without keeps `text` until
    // someone changes it.
    return term.empty() ? *label : Localized(*label, term);
}

engine::Label& Localized(engine::Label& label, const std::string& term) {
    label.GetSceneObject().AddComponent<engine::LocalizedText>()->SetTerm(term);
    return label;
}

namespace {

// The common part of both button kinds: the callers fill in what a click runs, and this adds the
// look and the trigger. The button component sits on the same object as the panel's image.
QV::Components::UI::QVButton& ButtonWith(engine::Transform& parent, const std::string& name, const std::string& term,
                                         engine::Color color, engine::Vector2 position, engine::Vector2 size,
                                         QV::Components::UI::QVButtonCustomEvent click) {
    using namespace QV::Components::UI;
    engine::RectTransform& rect = AddPanel(parent, name, "RoundedBox", color, position, size);
    // ButtonLabel finds the caption by this name, so the two must change together.
    AddLabel(rect.GetTransform(), "Label", term, 60, {0.0f, 0.0f}, size, "").bold = true;
    auto* button = rect.GetSceneObject().AddComponent<QVButton>();
    button->Transition = QVButtonTransitions::ColorTint;
    click.EventFireType = QVButtonEventFireTypes::OnButtonClick;
    button->Events.push_back(std::move(click));
    return *button;
}

}  // namespace

// Type and method are stored as text, so renaming a bound method still compiles; the strings
// passed here must be changed with it.
QV::Components::UI::QVButton& AddButton(engine::Transform& parent, const std::string& name, const std::string& term,
                                        engine::Color color, engine::Vector2 position, engine::Vector2 size,
                                        engine::SceneObject& target, const std::string& type,
                                        const std::string& method) {
    using namespace QV::Components::UI;
    QVButtonCustomEvent click;
    click.EventType = QVEventTypes::Engine;
    PersistentCall call;
    call.Target = &target;
    call.Type = type;
    call.Method = method;
    click.EngineEvent.Calls.push_back(std::move(call));
    return ButtonWith(parent, name, term, color, position, size, std::move(click));
}

QV::Components::UI::QVButton& AddModuleActionButton(engine::Transform& parent, const std::string& name,
                                                    const std::string& term, engine::Color color,
                                                    engine::Vector2 position, engine::Vector2 size,
                                                    const std::string& module, const std::string& action) {
    using namespace QV::Components::UI;
    QVButtonCustomEvent click;
    // Selects the framework event as the one to run, where AddButton selects the engine call list.
    click.EventType = QVEventTypes::QuvaneFramework;
    click.QVFrameworkEvent.Module = module;
    click.QVFrameworkEvent.Action = action;
    return ButtonWith(parent, name, term, color, position, size, std::move(click));
}

QV::Components::UI::QVButton& Tinted(QV::Components::UI::QVButton& button, engine::Color color) {
    button.Transition = QV::Components::UI::QVButtonTransitions::ColorTint;
    button.blendColors = false;
    button.ColorTintTime = 0.1f;
    button.SetNormalColor(color);
    // Faint colours, below half alpha, are highlighted by opacity instead of brightness: alpha 0.2
    // becomes 0.36, and the result stays under 0.9. From 0.5 up, the channels are brightened and
    // alpha stays.
    button.SetHighlitedColor(color.a < 0.5f ? engine::Color{color.r, color.g, color.b, color.a * 1.8f}
                                            : Shaded(color, 1.12f));
    button.SetPressedColor(Shaded(color, 0.7f));
    return button;
}

// Looks for a child named "Label" that carries a Label component; lacking either leads to the
// fallback.
engine::Label& ButtonLabel(QV::Components::UI::QVButton& button) {
    engine::Transform& at = button.GetSceneObject().GetTransform();
    const engine::Transform* caption = at.Find("Label");
    if (auto* label = caption ? caption->Owner().GetComponent<engine::Label>() : nullptr) return *label;
    ZARVO_CHECK(false, "a button was built without its caption label");
    const engine::RectTransform* rect = button.GetSceneObject().GetComponent<engine::RectTransform>();
    // The substitute takes the button's own size, or zero if it has no rect, and bears the name
    // that the lookup above searches for.
    return AddLabel(at, "Label", "", 60, {0.0f, 0.0f}, rect ? rect->SizeDelta() : engine::Vector2{});
}

// The view is named by text, so renaming its class means changing the callers' strings too. Fields
// not set here keep their defaults.
QV::Modules::UI::MenuContainer MenuEntry(const char* name, const char* viewClass, float showTime, float hideTime) {
    QV::Modules::UI::MenuContainer entry;
    entry.Name = name;
    entry.MenuView = QV::Core::QVScriptAsset(viewClass);
    entry.ShowTime = showTime;
    entry.HideTime = hideTime;
    return entry;
}

}  // namespace MX::Scene
