#include "game/scene/playfield.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/localization/localization.h"
#include "engine/render/camera.h"
#include "engine/render/particle_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/world.h"
#include "engine/timecontrol/local_time_scale.h"
#include "engine/timecontrol/motion_recorder_2d.h"
#include "engine/ui/text_mesh.h"
#include "game/scripts/Colors/color_set.h"
#include "game/scripts/Constants/layers.h"
#include "game/scripts/Constants/tags.h"
#include "game/scripts/Enemy/enemy_view.h"
#include "game/scripts/Playfield/main_camera_view.h"
#include "game/scripts/UI/game_ui_view.h"

namespace MX::Scene {
namespace {

namespace Layers = Scripts::Constants::Layers;
namespace Tags = Scripts::Constants::Tags;
using Scripts::Colors::ColorSet;
using Scripts::Colors::ColorTypes;

constexpr engine::Vector3 kPlayerStart{0.0f, -6.0f, 0.0f};
constexpr engine::Vector3 kEnemyStart{0.0f, 2.6f, 0.0f};
constexpr float kPlayerSize = 0.8f;
constexpr float kEnemySize = 1.0f;
constexpr float kPrisonRadius = 1.5f;
constexpr float kPrisonBarWidth = 0.16f;
constexpr int kPrisonBars = 12;

// Sorting orders, back to front.
constexpr int kScoreOrder = -10;
constexpr int kPrisonOrder = 0;
constexpr int kTrailOrder = 1;
constexpr int kBodyBackOrder = 2;
constexpr int kBodyOrder = 3;
constexpr int kHintOrder = 10;

engine::SceneObject& Object(const std::string& name, engine::SceneObject* parent = nullptr) {
    engine::SceneObject& object = engine::World::Current().CreateObject(name);
    if (parent) object.GetTransform().SetParent(&parent->GetTransform(), false);
    return object;
}

engine::SpriteRenderer& Sprite(engine::SceneObject& object, const char* sprite, float size, int order) {
    object.GetTransform().SetLocalScale({size, size, 1.0f});
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    renderer->sortingOrder = order;
    return *renderer;
}

void Paint(engine::SceneObject& object, ColorTypes type) { object.AddComponent<ColorSet>()->ColorType = type; }

template <typename T>
T& Painted(T& component, ColorTypes type) {
    Paint(component.GetSceneObject(), type);
    return component;
}

void BuildCamera() {
    engine::SceneObject& eye = Object("Main Camera");
    eye.SetTag(Tags::MainCamera);
    eye.GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* camera = eye.AddComponent<engine::Camera>();
    camera->orthographicSize = kCameraSize;
    camera->depth = -1.0f;
    camera->cullingMask = ~Layers::MaskOf(Layers::Integer::UI);
    Paint(eye, ColorTypes::Background);
    eye.AddComponent<Scripts::Playfield::MainCameraView>();
}

engine::SceneObject& BuildPlayer() {
    engine::SceneObject& player = Object("Player");
    player.SetTag(Tags::Player);
    player.SetLayer(Layers::Integer::Player);
    player.GetTransform().SetPosition(kPlayerStart);
    // Dynamic, though it only follows the finger: a trigger meets a body only when one of the two is.
    player.AddComponent<engine::Rigidbody2D>();
    player.AddComponent<engine::CircleCollider2D>()->SetRadius(kPlayerSize / 2.0f);
    engine::SceneObject& body = Object("Sprite", &player);
    Sprite(body, "Circle", kPlayerSize, kBodyOrder);
    Paint(body, ColorTypes::Player);
    engine::SceneObject& back = Object("Background", &player);
    Sprite(back, "Ring", kPlayerSize * 1.5f, kBodyBackOrder).color.a = 0.5f;
    Paint(back, ColorTypes::Player);
    return player;
}

Scripts::Enemy::EnemyView& BuildEnemy() {
    engine::SceneObject& enemy = Object("Enemy");
    enemy.SetTag(Tags::Enemy);
    enemy.SetLayer(Layers::Integer::Enemy);
    enemy.GetTransform().SetPosition(kEnemyStart);
    enemy.GetTransform().SetLocalScale({kEnemySize, kEnemySize, 1.0f});
    auto* view = enemy.AddComponent<Scripts::Enemy::EnemyView>();
    enemy.AddComponent<engine::Rigidbody2D>();
    enemy.AddComponent<engine::LocalTimeScale>();
    enemy.AddComponent<engine::MotionRecorder2D>();
    auto* body = enemy.AddComponent<engine::CircleCollider2D>();
    body->SetMaterial({0.0f, 1.0f});
    view->coll2D = body;
    engine::SceneObject& trigger = Object("Trigger", &enemy);
    trigger.SetLayer(Layers::Integer::Ignore_Raycast);
    trigger.AddComponent<engine::CircleCollider2D>()->SetIsTrigger(true);
    view->EnemySprite = &Painted(Sprite(Object("Sprite", &enemy), "Circle", 1.0f, kBodyOrder), ColorTypes::Enemy);
    view->EnemyBackgroundSprite =
        &Painted(Sprite(Object("Background", &enemy), "Ring", 1.4f, kBodyBackOrder), ColorTypes::Enemy);
    auto* trail = enemy.AddComponent<engine::TrailRenderer>();
    trail->sortingOrder = kTrailOrder;
    Paint(enemy, ColorTypes::Enemy);
    view->EnemyTrail = trail;
    engine::SceneObject& area = Object("TutorialArea", &enemy);
    const float reach = 2.0f * Scripts::Enemy::EnemyView::kTutorialFreezeDistance / kEnemySize;
    view->tutoriaArealSpriteRenderer = &Sprite(area, "Ring", reach, kPrisonOrder);
    auto* particles = &Painted(*Object("Particles", &enemy).AddComponent<engine::ParticleSystem>(), ColorTypes::Enemy);
    particles->settings.manipulators.emplace_back().strength = 2.0f;
    view->EnemyBackgroundParticles = particles;
    return *view;
}

// The enemy's enclosure before a run: a ring of bars that it bounces inside.
engine::SceneObject& BuildPrison(engine::SceneObject& parent, engine::Vector3 center) {
    engine::SceneObject& prison = Object("Prison", &parent);
    prison.GetTransform().SetPosition(center);
    const float step = 2.0f * std::numbers::pi_v<float> / kPrisonBars;
    const float length = kPrisonRadius * step * 0.7f;  // gaps between the bars, which the colliders close
    for (int i = 0; i < kPrisonBars; ++i) {
        const float angle = step * static_cast<float>(i);
        engine::SceneObject& bar = Object("Bar " + std::to_string(i + 1), &prison);
        bar.SetTag(Tags::Prison);
        bar.SetLayer(Layers::Integer::Prison);
        bar.GetTransform().SetLocalPosition({kPrisonRadius * std::cos(angle), kPrisonRadius * std::sin(angle), 0.0f});
        bar.GetTransform().SetLocalEulerAngles({0.0f, 0.0f, angle * 180.0f / std::numbers::pi_v<float> + 90.0f});
        bar.GetTransform().SetLocalScale({length, kPrisonBarWidth, 1.0f});
        auto* sprite = bar.AddComponent<engine::SpriteRenderer>();
        sprite->SetSprite("RoundedBox");
        sprite->sortingOrder = kPrisonOrder;
        Paint(bar, ColorTypes::Enemy);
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

    view->enemyPrison = &BuildPrison(hud, enemy.GetTransform().Position());

    engine::SceneObject& ready = Object("Player Prepare", &hud);
    ready.GetTransform().SetPosition(player.GetTransform().Position());
    view->PlayerPrepare = &Sprite(ready, "Ring", 1.4f, kPrisonOrder);

    engine::SceneObject& hint = Object("Tutorial Hint", &hud);
    auto* hintText = hint.AddComponent<engine::TextMesh>();
    hintText->characterSize = 0.7f;
    hintText->sortingOrder = kHintOrder;
    hintText->SetText(engine::Localization::Instance().Get("Game/Tutorial"));
    Paint(hint, ColorTypes::Enemy);
    view->enemyTutorialText = hintText;
    view->enemyView = &enemy;
}

}  // namespace

void BuildPlayfield() {
    BuildCamera();
    engine::SceneObject& player = BuildPlayer();
    Scripts::Enemy::EnemyView& enemy = BuildEnemy();
    BuildHud(player, enemy);
}

}  // namespace MX::Scene
