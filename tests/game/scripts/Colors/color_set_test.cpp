/*
 * Checks how ColorSet colours the parts on its object from the theme. Paint creates the object
 * with its parts, adds the ColorSet and runs one frame, after which the first colour must be in
 * place. The tests then emit theme signals or change a part, and read the colours back. The theme
 * and its signals belong to the fixture, so all objects painted in one test share them.
 */
#include "game/scripts/Colors/color_set.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/particle_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scripts::Colors {
namespace {

using engine::Color;

// `object` is the one painted last: null before the first Paint and replaced by each further call,
// so parts must be read before painting again.
struct ColorSetTest : testing::PlayfieldFixture {
    engine::SceneObject* object = nullptr;

    ColorSet& Paint(ColorTypes type, const std::function<void(engine::SceneObject&)>& parts = {}) {
        object = &world.CreateObject("Painted");
        // The parts go on before the ColorSet, so they are already there when it first applies its
        // colour.
        if (parts) parts(*object);
        auto* set = object->AddComponent<ColorSet>();
        // Set before the frame runs, since the colour expected after that frame depends on the
        // type.
        set->ColorType = type;
        Frame();
        return *set;
    }
};

// Compares with a small tolerance, because sums such as 0.5 + 0.1 need not give exactly the float
// that is written as 0.6.
void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f);
    EXPECT_NEAR(actual.g, expected.g, 1e-5f);
    EXPECT_NEAR(actual.b, expected.b, 1e-5f);
    EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

TEST_F(ColorSetTest, EachTypeFollowsItsOwnThemeEventAndKeepsThePartsAlpha) {
    themes->theme = {Color(1, 0, 0), Color(0, 1, 0), Color(0.2f, 0.2f, 0.2f)};
    const struct {
        ColorTypes type;
        Color initial;
        engine::Signal<Color>* own;
    } cases[] = {
        {ColorTypes::Enemy, Color(1, 0, 0), &themes->onEnemy},
        {ColorTypes::Player, Color(0, 1, 0), &themes->onPlayer},
        {ColorTypes::Background, Color(0.2f, 0.2f, 0.2f), &themes->onBackground},
    };
    for (const auto& c : cases) {
        ColorSet& set = Paint(c.type, [](engine::SceneObject& o) {
            o.AddComponent<engine::SpriteRenderer>()->color = Color(1, 1, 1, 0.5f);
            o.AddComponent<engine::Image>()->color = Color(1, 1, 1, 0.25f);
        });
        auto* sprite = object->GetComponent<engine::SpriteRenderer>();
        ExpectColor(sprite->color, Color(c.initial.r, c.initial.g, c.initial.b, 0.5f));
        // Blue on the two foreign signals would show at once if the set listened to the wrong one.
        for (engine::Signal<Color>* signal : {&themes->onEnemy, &themes->onPlayer, &themes->onBackground}) {
            if (signal != c.own) signal->Emit(Color(0, 0, 1));
        }
        ExpectColor(sprite->color, Color(c.initial.r, c.initial.g, c.initial.b, 0.5f));
        // The event's alpha of 0.9 reaches CurrentColor only: the sprite keeps its 0.5 and the
        // image its 0.25.
        c.own->Emit(Color(0.3f, 0.4f, 0.5f, 0.9f));
        ExpectColor(sprite->color, Color(0.3f, 0.4f, 0.5f, 0.5f));
        ExpectColor(object->GetComponent<engine::Image>()->color, Color(0.3f, 0.4f, 0.5f, 0.25f));
        ExpectColor(set.CurrentColor(), Color(0.3f, 0.4f, 0.5f, 0.9f));
    }
}

TEST_F(ColorSetTest, InversedBackgroundIgnoresTheEventsColour) {
    const struct {
        Color background;
        Color shown;
    } cases[] = {
        {Color(0.9f, 0.9f, 0.9f, 0.3f), Color(0.8f, 0.8f, 0.8f, 1)},  // light: darker
        {Color(0.5f, 0.5f, 0.5f), Color(0.6f, 0.6f, 0.6f, 1)},        // grayscale exactly 0.5: lighter
        {Color(0.1f, 0.2f, 0.3f), Color(0.2f, 0.3f, 0.4f, 1)},
    };
    for (const auto& c : cases) {
        // Painted over black first, so the colour expected below can come only from the later
        // change. The signal then carries red while the theme holds the real background: 0.9 gives
        // 0.8, 0.5 gives 0.6, and (0.1, 0.2, 0.3) gives (0.2, 0.3, 0.4). Alpha ends at 1 even
        // where the background had 0.3.
        themes->theme.BackgroundColor = Color(0, 0, 0);
        ColorSet& set = Paint(ColorTypes::BackgroundInversed, [](engine::SceneObject& o) { o.AddComponent<engine::Camera>(); });
        themes->theme.BackgroundColor = c.background;
        themes->onBackground.Emit(Color(1, 0, 0));
        ExpectColor(set.CurrentColor(), c.shown);
        ExpectColor(object->GetComponent<engine::Camera>()->backgroundColor, Color(c.shown.r, c.shown.g, c.shown.b, 1));
    }
}

TEST_F(ColorSetTest, GradientsKeepTheirKeyTimesAndAlphaKeys) {
    // Three different colours at uneven times, with a falling alpha: a gradient rebuilt from
    // scratch, or one with a key left unpainted, would not equal the expected one.
    const engine::Gradient designed({{Color(1, 1, 1), 0.0f}, {Color(0, 0, 0), 0.4f}, {Color(1, 0, 0), 1.0f}},
                                    {{1.0f, 0.0f}, {0.0f, 1.0f}});
    themes->theme.PlayerColor = Color(0, 0.5f, 1);
    Paint(ColorTypes::Player, [&](engine::SceneObject& o) {
        o.AddComponent<engine::TrailRenderer>()->colorGradient = designed;
        auto* emitter = o.AddComponent<engine::ParticleEmitter>();
        emitter->settings.colorOverLifetime = designed;
        emitter->settings.trails.lifetimeColor = designed;
    });
    // Each colour key takes the player colour at its old time, 0, 0.4 and 1, and the alpha keys
    // are carried over.
    const engine::Gradient expected({{Color(0, 0.5f, 1), 0.0f}, {Color(0, 0.5f, 1), 0.4f}, {Color(0, 0.5f, 1), 1.0f}},
                                    designed.AlphaKeys());
    EXPECT_EQ(object->GetComponent<engine::TrailRenderer>()->colorGradient, expected);
    EXPECT_EQ(object->GetComponent<engine::ParticleEmitter>()->settings.colorOverLifetime, expected);
    EXPECT_EQ(object->GetComponent<engine::ParticleEmitter>()->settings.trails.lifetimeColor, expected);
}

TEST_F(ColorSetTest, ParticleStartColourIsForcedBackEveryLateFrameWithAlpha) {
    themes->theme.EnemyColor = Color(1, 0, 0, 0.5f);
    Paint(ColorTypes::Enemy, [](engine::SceneObject& o) { o.AddComponent<engine::ParticleSystem>(); });
    auto* particles = object->GetComponent<engine::ParticleSystem>();
    // Green with full alpha stands for a change made from outside. One frame later the theme's
    // colour is back with its own alpha of 0.5, whereas a sprite keeps the alpha of the part.
    particles->settings.startColor = Color(0, 1, 0);
    Frame();
    ExpectColor(particles->settings.startColor, Color(1, 0, 0, 0.5f));
}

TEST_F(ColorSetTest, NoneIsMagentaAndLoggedOnce) {
    ColorSet& set = Paint(ColorTypes::None, [](engine::SceneObject& o) { o.AddComponent<engine::SpriteRenderer>(); });
    // Neither signal may change the magenta, and neither they nor the extra frame may log the
    // message a second time.
    themes->onEnemy.Emit(Color(0, 0, 0));
    themes->onBackground.Emit(Color(0, 0, 0));
    Frame();
    ExpectColor(set.CurrentColor(), Color(1, 0, 1, 1));
    ExpectColor(object->GetComponent<engine::SpriteRenderer>()->color, Color(1, 0, 1, 1));
    const auto& entries = log->Entries();
    EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const auto& e) { return e.message == "None Color Detected"; }), 1);
}

}  // namespace
}  // namespace MX::Scripts::Colors
