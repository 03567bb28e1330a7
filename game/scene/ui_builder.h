#pragma once
// Small builders for the game's menus: a menu object with its canvas, camera, group and
// raycaster, and the elements on it. Positions and sizes are in canvas units (1080x1920).

#include <cstdint>
#include <string>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "QV.Modules.UI/Module/ui_module.h"
#include "game/scripts/Colors/color_set.h"
#include "game/scripts/Constants/layers.h"

namespace QV::Components::UI {
class QVButton;
}
namespace engine {
class Camera;
class ParticleEmitter;
}

namespace MX::Scene {

inline constexpr int kUILayer = Scripts::Constants::Layers::Integer::UI;
// World effects that menus draw over their canvases; the playfield camera leaves them out.
inline constexpr int kEffectsOverMenusLayer = Scripts::Constants::Layers::Integer::TransparentFX;

// The menu object and its canvas through a camera of its own ("[CAMERA] <name>", drawing
// after the cameras of lower depth), stretched content under "[CONTENT]".
engine::SceneObject& MakeMenuObject(const std::string& name, float cameraDepth);
// The same on an object made elsewhere (a template's root).
void MakeMenu(engine::SceneObject& menu, float cameraDepth);
engine::Transform& MenuContent(engine::SceneObject& menu);

// An element anchored at the parent's centre, at `position` with `size`.
engine::RectTransform& AddElement(engine::Transform& parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size);
// A panel: an image with that sprite and colour (an empty sprite name is plain colour).
engine::RectTransform& AddPanel(engine::Transform& parent, const std::string& name, const std::string& sprite,
                                engine::Color color, engine::Vector2 position, engine::Vector2 size);
// A centred label showing a localization term (or, with an empty term, `text`).
engine::Label& AddLabel(engine::Transform& parent, const std::string& name, const std::string& term, int fontSize,
                        engine::Vector2 position, engine::Vector2 size, const std::string& text = {});
// Gives the label a localization term: it shows the term's text and follows the language.
engine::Label& Localized(engine::Label& label, const std::string& term);
// A rounded button with a label that, when clicked, calls `method` of the `type` component on
// `target` (a designer-bound call, checked at start-up).
QV::Components::UI::QVButton& AddButton(engine::Transform& parent, const std::string& name, const std::string& term,
                                        engine::Color color, engine::Vector2 position, engine::Vector2 size,
                                        engine::SceneObject& target, const std::string& type,
                                        const std::string& method);
// The same button running a framework module action: `action` of the `module` events class
// (its full name with its module, "Type.Name, Module.Name"; checked at start-up).
QV::Components::UI::QVButton& AddModuleActionButton(engine::Transform& parent, const std::string& name,
                                                    const std::string& term, engine::Color color,
                                                    engine::Vector2 position, engine::Vector2 size,
                                                    const std::string& module, const std::string& action);
// The button's image keeps its own colour, lighter while hovered and darker while pressed.
QV::Components::UI::QVButton& Tinted(QV::Components::UI::QVButton& button, engine::Color color);

// The caption label that AddButton gives a button. A button without one is a builder's mistake
// (checked); a release build then gives it an empty caption, so the screen still builds.
engine::Label& ButtonLabel(QV::Components::UI::QVButton& button);

// World particles over a point of the menu's canvas (at the design size), on `layer`, with
// their own random generator: the menu's cameras look at its centre.
engine::ParticleEmitter& AddCanvasEffect(engine::SceneObject& menu, const std::string& name, engine::Vector2 canvasPoint,
                                         int layer, std::uint64_t seed);
// A camera of the menu that draws the objects of `layer` over the cameras of lower depth.
engine::Camera& AddLayerCamera(engine::SceneObject& menu, const std::string& name, int layer, float depth);

// The UI module's entry of a menu served by the `viewClass` view.
QV::Modules::UI::MenuContainer MenuEntry(const char* name, const char* viewClass, float showTime, float hideTime);

// Gives the component's object a colour set of that type (it follows the theme) and returns it.
template <typename T>
T& Painted(T& component, Scripts::Colors::ColorTypes type) {
    component.GetSceneObject().template AddComponent<Scripts::Colors::ColorSet>()->ColorType = type;
    return component;
}

}  // namespace MX::Scene
