#pragma once
// Ties one scene object to one colour of the current theme. It paints every visual part of its
// own object (not its children) when it initialises and again at each themes event of its
// kind: sprites, UI images, UI and world labels and a camera's background take the colour's
// red, green and blue and keep their own alpha; trail and particle gradients keep their key
// times and alpha keys and take the colour on every colour key. An engine particle system's
// start colour is forced to the last colour (alpha included) every late frame.
//
// BackgroundInversed always paints the theme's inverted background colour, whatever colour the
// event carried. None subscribes to nothing and paints magenta, logging "None Color Detected".

#include <memory>

#include "QV.Core/Views/qv_view.h"
#include "engine/core/color.h"
#include "game/scripts/Themes/themes_interfaces.h"

namespace engine {
class Camera;
class Image;
class Label;
class ParticleEmitter;
class ParticleSystem;
class SpriteRenderer;
class TextMesh;
class TrailRenderer;
}  // namespace engine

namespace MX::Scripts::Colors {

enum class ColorTypes { None = 0, Player = 1, Enemy = 2, Background = 3, BackgroundInversed = 4 };

class ColorSet : public QV::Core::QVView {
public:
    ColorTypes ColorType = ColorTypes::None;

    void Inject(engine::Injector& in) override;
    engine::Color CurrentColor() const { return currentColor; }

protected:
    void PreInit() override;
    void Init() override;
    void OnLateUpdate() override;

private:
    void Recalculate();
    void onThemeChange(engine::Color newColor);

    std::shared_ptr<Themes::IThemesListener> themesListener;
    std::shared_ptr<Themes::IThemesData> themesData;

    engine::Image* image = nullptr;
    engine::SpriteRenderer* spriteRenderer = nullptr;
    engine::Label* label = nullptr;
    engine::TextMesh* textMesh = nullptr;
    engine::Camera* camera = nullptr;
    engine::TrailRenderer* trailRenderer = nullptr;
    engine::ParticleSystem* particleSystem = nullptr;
    engine::ParticleEmitter* particleEmitter = nullptr;

    engine::Color currentColor = engine::Color::White();
};

}  // namespace MX::Scripts::Colors
