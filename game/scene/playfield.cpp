/*
 * Assembles the fixed objects of a run out of scene objects and components: camera, player, enemy,
 * in-world HUD and backdrop. BuildPlayfield calls the builders in turn and passes the player and
 * enemy on, since the HUD copies their positions and links its view to the enemy's. Small helpers
 * create, scale and colour the objects. The objects belong to the current world, while the views
 * receive plain pointers to the parts they drive, so those parts must outlive their use by the
 * views.
 */
#include "game/scene/playfield.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/localized_text.h"
#include "engine/ui/text_mesh.h"
#include "game/scene/templates/playfield_templates.h"
#include "game/scene/ui_builder.h"
#include "game/scripts/Colors/color_set.h"
#include "game/scripts/Constants/layers.h"
#include "game/scripts/Constants/tags.h"
#include "game/scripts/Enemy/enemy_view.h"
#include "game/scripts/Forces/screen_shaker.h"
#include "game/scripts/Playfield/main_camera_view.h"
#include "game/scripts/UI/game_ui_view.h"
#include "game/scripts/UI/text_backing.h"

namespace MX::Scene {
namespace {

namespace Layers = Scripts::Constants::Layers;
namespace Tags = Scripts::Constants::Tags;
using Scripts::Colors::ColorSet;
using Scripts::Colors::ColorTypes;

// The starts are 8.6 units apart. The lowest prison bar is centred at 2.6 - 1.5 = 1.1, which
// leaves 7.1 units between it and the player's centre.
constexpr engine::Vector3 kPlayerStart{0.0f, -6.0f, 0.0f};
constexpr engine::Vector3 kEnemyStart{0.0f, 2.6f, 0.0f};
constexpr float kPrisonRadius = 1.5f;
constexpr float kPrisonBarWidth = 0.16f;
constexpr int kPrisonBars = 12;

// Sorting orders, back to front.
constexpr int kScoreOrder = -5;  // over the backdrop, under the trails and bodies
// Shared by the prison bars, the tutorial ring and the ready marker, so a change here moves all
// three in the draw order.
constexpr int kPrisonOrder = 5;
constexpr int kHintOrder = 30;
constexpr engine::Color kHintPlate{0.04f, 0.04f, 0.05f, 0.0f};

// Without a parent the object stays at the root of the current world, which therefore has to exist
// before any builder runs.
engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name);
    if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
}

// The size goes into the object's own scale, so it replaces an earlier scale and also stretches
// any children. The returned renderer lets the caller set a colour or keep a pointer to it.
engine::SpriteRenderer& Sprite(engine::SceneObject& object, const char* sprite, float size, int order) {
    object.GetTransform().SetLocalScale({size, size, 1.0f});
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->sortingOrder = order;
    return *renderer;
}

// Called once the object already has the sprite, text, particles or camera that is to take the
// colour; keep that order when adding parts.
void Paint(engine::SceneObject& object, ColorTypes type) { object.AddComponent<ColorSet>()->ColorType = type; }



// The camera rides a spring that the walls' impacts kick (the walls are the camera view's).
void BuildCamera() {
    engine::SceneObject& rig = Object("Camera Rig");
    rig.AddComponent<Scripts::Forces::ScreenShaker>();
    engine::SceneObject& eye = Object("Main Camera", &rig);
    eye.SetTag(Tags::MainCamera);
    eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye.AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->depth = -1.0f;
    // Menus and the effects drawn over them have cameras of their own. Left in this mask, the
    // gift's swirl would be drawn here a second time.
    camera->cullingMask = ~(Layers::MaskOf(Layers::Integer::UI) | Layers::MaskOf(kEffectsOverMenusLayer));
    Paint(eye, ColorTypes::Background);
    eye.AddComponent<Scripts::Playfield::MainCameraView>();
}

engine::SceneObject& BuildPlayer() {
    engine::SceneObject& player = Object("Player");
    player.GetTransform().SetPosition(kPlayerStart);
    BuildPlayerBody(player);
    return player;
}

Scripts::Enemy::EnemyView& BuildEnemy() {
    engine::SceneObject& enemy = Object("Enemy");
    enemy.GetTransform().SetPosition(kEnemyStart);
    auto* view = enemy.AddComponent<Scripts::Enemy::EnemyView>();
    const EnemyBodyParts parts = BuildEnemyBody(enemy);
    view->EnemySprite = parts.sprite;
    view->EnemyBackgroundSprite = parts.background;
    view->EnemyTrail = parts.trail;
    // Nothing in this function adds the collider, so the lookup has to follow BuildEnemyBody.
    view->coll2D = enemy.GetComponent<engine::CircleCollider2D>();
    engine::SceneObject& area = Object("TutorialArea", &enemy);
    // The scale is a full width while the freeze distance is a radius, hence the doubling.
    view->tutoriaArealSpriteRenderer =
        &Sprite(area, "Ring", 2.0f * Scripts::Enemy::EnemyView::kTutorialFreezeDistance, kPrisonOrder);
    Paint(area, ColorTypes::Enemy);
    auto* particles = Object("Particles", &enemy).AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& motes = particles->settings;
    // With 10 motes a second living 1.4 seconds each, about 14 are alive at a time.
    motes.lifetime = 1.4f;
    motes.startSpeed = 0.5f;
    motes.startSize = 0.12f;
    motes.emissionRate = 10.0f;
    motes.emissionRadius = 0.8f;
    motes.drag = 1.0f;
    motes.manipulators.emplace_back().strength = 2.0f;
    Paint(particles->GetSceneObject(), ColorTypes::Enemy);
    view->EnemyBackgroundParticles = particles;
    return *view;
}

// The enemy's enclosure before a run: a ring of bars that it bounces inside.
engine::SceneObject& BuildPrison(engine::SceneObject& parent, engine::Vector3 center) {
    engine::SceneObject& prison = Object("Prison", &parent);
    prison.GetTransform().SetPosition(center);
    // Twelve bars give a step of 30 degrees, or about 0.785 units of arc at radius 1.5. A bar
    // covers 70% of that, about 0.55, leaving some 0.24 open to the eye.
    const float step = 2.0f * std::numbers::pi_v<float> / kPrisonBars;
    const float length = kPrisonRadius * step * 0.7f;  // gaps between the bars, which the colliders close
    for (int i = 0; i < kPrisonBars; ++i) {
        const float angle = step * static_cast<float>(i);
        engine::SceneObject& bar = Object("Bar " + std::to_string(i + 1), &prison);
        // Tag and layer go on each bar because the colliders sit there, not on the parent.
        bar.SetTag(Tags::Prison);
        bar.SetLayer(Layers::Integer::Prison);
        bar.GetTransform().SetLocalPosition({kPrisonRadius * std::cos(angle), kPrisonRadius * std::sin(angle), 0.0f});
        // The extra 90 degrees lay the bar along the circle: bar 1 at (1.5, 0) stands upright, bar
        // 4 at (0, 1.5) lies flat.
        bar.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle * 180.0f / std::numbers::pi_v<float> + 90.0f});
        bar.GetTransform().SetLocalScale({length, kPrisonBarWidth, 1.0f});
        auto* sprite = bar.AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("RoundedBox");
        sprite->sortingOrder = kPrisonOrder;
        Paint(bar, ColorTypes::Enemy);
        // The size is in the bar's local units, so dividing by length cancels its scale: 0.785 /
        // 0.55 is about 1.43, which comes out as the full 0.785 in the world. Change the 0.7 above
        // and the ring still closes.
        bar.AddComponent<engine::BoxCollider2D>()->SetSize({kPrisonRadius * step / length, 1.0f});
    }
    return prison;
}

void BuildHud(engine::SceneObject& player, Scripts::Enemy::EnemyView& enemy) {
    engine::SceneObject& hud = Object("Game UI");
    auto* view = hud.AddComponent<Scripts::UI::GameUIView>();

    engine::SceneObject& score = Object("Score", &hud);
    score.GetTransform().SetPosition({0.0f, -1.0f, 0.0f});
    auto* scoreText = score.AddComponent<engine::TextMesh>();
    scoreText->characterSize = 4.2f;
    scoreText->outlineWidth = 0.12f;
    scoreText->sortingOrder = kScoreOrder;
    Paint(score, ColorTypes::BackgroundInversed);
    view->scoreText = scoreText;

    // The prison hangs under the HUD, not the enemy, so it stays put while the enemy bounces
    // inside. Its centre is read once, here, so the enemy must already be at its start.
    view->enemyPrison = &BuildPrison(hud, enemy.GetTransform().Position());

    engine::SceneObject& ready = Object("Player Prepare", &hud);
    // Also a copied position: the marker stays at the start when the player moves away.
    ready.GetTransform().SetPosition(player.GetTransform().Position());
    view->PlayerPrepare = &Sprite(ready, "Ring", 1.4f, kPrisonOrder);

    engine::SceneObject& hint = Object("Tutorial Hint", &hud);
    auto* hintText = hint.AddComponent<engine::TextMesh>();
    hintText->characterSize = 0.7f;
    hintText->sortingOrder = kHintOrder;
    hint.AddComponent<engine::LocalizedText>()->SetTerm("Game/Tutorial");
    Paint(hint, ColorTypes::Enemy);
    // A dark plate that blinks with the hint: the enemy's colours read on it by day as by night.
    engine::SceneObject& plate = Object("Tutorial Hint Plate", &hint);
    // One order below the hint, so the text draws over its plate. The plate's colour starts with
    // zero alpha, so it is invisible at first.
    Sprite(plate, "RoundedBox", 1.0f, kHintOrder - 1).color = kHintPlate;
    auto* backing = plate.AddComponent<Scripts::UI::TextBacking>();
    backing->worldText = hintText;
    backing->margin = {0.35f, 0.2f};
    view->enemyTutorialText = hintText;
    view->enemyView = &enemy;
}

}  // namespace

void BuildPlayfield() {
    // The player and enemy must be built before BuildHud, which reads their positions, and the
    // player before the backgrounds, which take a pointer to it.
    BuildCamera();
    engine::SceneObject& player = BuildPlayer();
    Scripts::Enemy::EnemyView& enemy = BuildEnemy();
    BuildHud(player, enemy);
    BuildBackgrounds(Object("Backgrounds"), &player);
}

}  // namespace MX::Scene
