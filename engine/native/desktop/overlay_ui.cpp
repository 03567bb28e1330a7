/*
 * Builds small UI trees out of scene objects and components, each helper resting on the one below
 * it. MakeOverlay creates the root canvas, AddRect hangs a placed element under a parent, and
 * AddPanel and AddText add an image or a label to such an element. The objects are created in the
 * current World, and the helpers hand back references without keeping any state of their own.
 */
#include "engine/native/desktop/overlay_ui.h"

#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/localized_text.h"

namespace engine::native {
namespace {

constexpr int kUILayer = 5;

SceneObject& Child(Transform& parent, const std::string& name) {
    SceneObject& object = World::Current().CreateObject(name);
    object.SetLayer(kUILayer);
    object.GetTransform().SetParent(&parent, false);
    return object;
}

}  // namespace

SceneObject& MakeOverlay(const std::string& name, int sortingOrder) {
    SceneObject& root = World::Current().CreateObject(name);
    root.SetLayer(kUILayer);
    root.AddComponent<RectTransform>();
    auto* canvas = root.AddComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceOverlay;
    canvas->sortingOrder = sortingOrder;
    auto* scaler = root.AddComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->screenMatchMode = ScreenMatchMode::Expand;
    root.AddComponent<GraphicRaycaster>();
    return root;
}

// Both anchors are set to the same point, so the element does not stretch with its parent and
// `size` is its whole size.
RectTransform& AddRect(Transform& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
    auto* rect = Child(parent, name).AddComponent<RectTransform>();
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *rect;
}

RectTransform& AddPanel(Transform& parent, const std::string& name, const std::string& sprite, Color color, Vector2 anchor,
                        Vector2 position, Vector2 size) {
    RectTransform& rect = AddRect(parent, name, anchor, position, size);
    auto* image = rect.GetSceneObject().AddComponent<Image>();
    image->SetSprite(sprite);
    image->color = color;
    return rect;
}

Label& AddText(Transform& parent, const std::string& name, const std::string& text, int fontSize, Color color, Vector2 anchor,
               Vector2 position, Vector2 size) {
    auto* label = AddRect(parent, name, anchor, position, size).GetSceneObject().AddComponent<Label>();
    label->fontSize = fontSize;
    label->alignment = TextAnchor::MiddleCenter;
    // Text takes no pointer hits, so a click on a button's caption goes to the panel that carries
    // the ClickAction.
    label->raycastTarget = false;
    label->richText = false;  // outside text is shown as it is
    label->color = color;
    label->SetText(text);
    return *label;
}

// Returns the label it was given, so a caller can wrap AddText and go on setting fields, as in
// Localized(AddText(...), term).bold = true.
Label& Localized(Label& label, const std::string& term) {
    label.GetSceneObject().AddComponent<LocalizedText>()->SetTerm(term);
    return label;
}

}  // namespace engine::native
