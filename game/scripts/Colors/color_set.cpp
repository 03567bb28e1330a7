/*
 * Finds the visual parts of its object once, subscribes to the theme event of its colour type and
 * repaints those parts whenever that event fires. Both the first paint and later events end in
 * onThemeChange, which also remembers the colour for the late update. Injection and the component
 * lookup must come before Init, which uses the results of both.
 */
#include "game/scripts/Colors/color_set.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/gradient.h"
#include "engine/render/particle_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/text_mesh.h"

namespace MX::Scripts::Colors {
namespace {

// A target at alpha 0.3 stays at 0.3 even when the theme colour is opaque.
void TakeRgb(engine::Color& target, engine::Color color) { target = engine::Color(color.r, color.g, color.b, target.a); }

// The same key times and alpha keys, every colour key in the new colour.
engine::Gradient Recoloured(const engine::Gradient& gradient, engine::Color color) {
    // With all colour keys alike, a gradient that ran between two hues becomes a single hue; only
    // its alpha still varies over time.
    std::vector<engine::GradientColorKey> keys;
    for (const engine::GradientColorKey& key : gradient.ColorKeys()) keys.push_back({color, key.time});
    return engine::Gradient(std::move(keys), gradient.AlphaKeys());
}

}  // namespace

void ColorSet::Inject(engine::Injector& in) {
    in.Member(themesListener);
    in.Member(themesData);
    QVView::Inject(in);
}

// A part the object lacks stays null and is skipped when painting. A component added after this
// point is not painted.
void ColorSet::PreInit() {
    const engine::SceneObject& object = GetSceneObject();
    image = object.GetComponent<engine::Image>();
    spriteRenderer = object.GetComponent<engine::SpriteRenderer>();
    label = object.GetComponent<engine::Label>();
    textMesh = object.GetComponent<engine::TextMesh>();
    camera = object.GetComponent<engine::Camera>();
    trailRenderer = object.GetComponent<engine::TrailRenderer>();
    particleSystem = object.GetComponent<engine::ParticleSystem>();
    particleEmitter = object.GetComponent<engine::ParticleEmitter>();
}

// ColorType must be set before this runs: changing it later leaves the subscription on the old
// event.
void ColorSet::Init() {
    auto apply = [this](engine::Color color) { onThemeChange(color); };
    switch (ColorType) {
        case ColorTypes::Player: Listen(themesListener->OnPlayerColorChange(), apply); break;
        case ColorTypes::Enemy: Listen(themesListener->OnEnemyColorChange(), apply); break;
        case ColorTypes::Background:
        case ColorTypes::BackgroundInversed: Listen(themesListener->OnBackgroundColorChange(), apply); break;
        case ColorTypes::None: break;
    }
    // Paints at once, as the events only report later changes.
    Recalculate();
}

void ColorSet::Recalculate() {
    const Themes::ThemeContainer& theme = themesData->CurrentTheme();
    engine::Color color;
    switch (ColorType) {
        case ColorTypes::Player: color = theme.PlayerColor; break;
        case ColorTypes::Enemy: color = theme.EnemyColor; break;
        case ColorTypes::Background: color = theme.BackgroundColor; break;
        case ColorTypes::BackgroundInversed: color = theme.BackgroundInvertedColor(); break;
        case ColorTypes::None:
            engine::Log::Info("None Color Detected", &GetSceneObject());
            color = engine::Color(1, 0, 1, 1);
            break;
    }
    currentColor = color;
    onThemeChange(color);
}

void ColorSet::onThemeChange(engine::Color newColor) {
    // The event carries the plain background colour, so the inverted one is read from the current
    // theme, which must already be the new one when the event fires.
    if (ColorType == ColorTypes::BackgroundInversed) newColor = themesData->CurrentTheme().BackgroundInvertedColor();
    if (image) TakeRgb(image->color, newColor);
    if (spriteRenderer) TakeRgb(spriteRenderer->color, newColor);
    if (label) TakeRgb(label->color, newColor);
    if (textMesh) TakeRgb(textMesh->color, newColor);
    if (camera) TakeRgb(camera->backgroundColor, newColor);
    if (trailRenderer) trailRenderer->colorGradient = Recoloured(trailRenderer->colorGradient, newColor);
    if (particleEmitter) {
        particleEmitter->settings.colorOverLifetime = Recoloured(particleEmitter->settings.colorOverLifetime, newColor);
        particleEmitter->settings.trails.lifetimeColor = Recoloured(particleEmitter->settings.trails.lifetimeColor, newColor);
    }
    // Stored after the swap above, so CurrentColor returns what was really painted.
    currentColor = newColor;
}

void ColorSet::OnLateUpdate() {
    // The particle system is not touched in onThemeChange; a new colour reaches it here, and other
    // writes to its start colour last only until the next late update.
    if (particleSystem) particleSystem->settings.startColor = currentColor;
}

}  // namespace MX::Scripts::Colors
