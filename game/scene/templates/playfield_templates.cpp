/*
 * Assembles the objects of the playing field from components: rockets, damage texts, enemy bodies,
 * the player, the background dust and the one-shot effects. Small helpers add a sprite, a trail or
 * a particle burst and tie its colour to the theme, and the builders hand the finished parts to
 * the object's view. Templates are only registered here under their names; their builders run
 * later, on an object passed to them. The player, the background and the enemy body are built
 * directly on an object the caller supplies, and the duplicate's template reuses the enemy body.
 */
#include "game/scene/templates/playfield_templates.h"

#include <cstdint>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/render/particle_component.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/object_templates.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/timecontrol/local_time_scale.h"
#include "engine/timecontrol/motion_recorder_2d.h"
#include "engine/ui/text_mesh.h"
#include "game/scripts/Colors/color_set.h"
#include "game/scripts/Constants/layers.h"
#include "game/scripts/Constants/tags.h"
#include "game/scripts/Effects/effect_view.h"
#include "game/scripts/Effects/rocket_damage_text_view.h"
#include "game/scripts/Enemy/duplicate_enemy_view.h"
#include "game/scripts/Player/player_view.h"
#include "game/scripts/Playfield/backgrounds_view.h"
#include "game/scripts/Rockets/rocket_view.h"

namespace MX::Scene {
namespace {

using engine::Color;
using engine::SceneObject;
using QV::Modules::Sounds::QVSound;
using Scripts::Colors::ColorSet;
using Scripts::Colors::ColorTypes;
namespace Layers = Scripts::Constants::Layers::Integer;
namespace Tags = Scripts::Constants::Tags;

// Drawing order on the field, back to front.
enum Sorting : int { Backdrop = -10, Trails = 0, Bodies = 10, Effects = 20, Texts = 30 };

// The dust keeps a generator of its own, so the run's random draws stay the same with or without it.
constexpr std::uint64_t kBackgroundDustSeed = 0xD057;

// The player's body weighs this many rockets.
constexpr float kPlayerMass = 10000.0f;

// The child is created in the current world, so one must be current whenever a builder runs,
// including the template builders that run later.
SceneObject& Child(SceneObject& parent, const std::string& name) {
    SceneObject& child = engine::World::Current().CreateObject(name);
    child.GetTransform().SetParent(&parent.GetTransform(), false);
    return child;
}

// An object carries one theme colour for what it draws. Parts in different colours therefore sit
// on children of their own, as the enemy's background and sprite do.
void Paint(SceneObject& object, ColorTypes type) { object.AddComponent<ColorSet>()->ColorType = type; }

// Sets the scale of the object itself, evenly in x and y. Use it on a child when the owner's scale
// must stay free, and set an uneven scale only after this call.
engine::SpriteRenderer& Shape(SceneObject& object, const char* shape, float size, int order, ColorTypes type) {
    auto* sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite(shape);
    sprite->sortingOrder = order;
    object.GetTransform().SetLocalScale({size, size, 1.0f});
    Paint(object, type);
    return *sprite;
}

// The trail tapers to nothing and fades from the given alpha to zero along its length. The
// gradient stays white, leaving the hue to the theme colour.
engine::TrailRenderer& Trail(SceneObject& object, float seconds, float width, float alpha, ColorTypes type) {
    auto* trail = object.AddComponent<engine::TrailRenderer>();
    trail->time = seconds;
    trail->widthMultiplier = width;
    trail->widthCurve = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.0f}});
    trail->colorGradient = engine::Gradient({{Color::White(), 0.0f}, {Color::White(), 1.0f}}, {{alpha, 0.0f}, {0.0f, 1.0f}});
    trail->sortingOrder = Sorting::Trails;
    Paint(object, type);
    return *trail;
}

// The defaults fill in whatever a design leaves out, so the effects below name only what differs.
// A radius of zero starts all particles from one point.
struct BurstDesign {
    int count = 20;
    float speed = 4.0f;
    float size = 0.18f;
    float lifetime = 0.6f;
    float radius = 0.0f;
    bool trails = false;
};

// A one-shot burst of particles fading and shrinking over their life, in a theme colour.
engine::ParticleEmitter& Burst(SceneObject& object, const BurstDesign& design, ColorTypes type) {
    auto* emitter = object.AddComponent<engine::ParticleEmitter>();
    engine::ParticleSettings& s = emitter->settings;
    s.duration = 0.1f;
    s.looping = false;
    // The rate is worked out so that the short emission yields the wanted count: 34 particles over
    // 0.1 seconds need 340 per second. Changing the duration keeps the count but spreads it over
    // another time.
    s.emissionRate = static_cast<float>(design.count) / s.duration;
    s.lifetime = design.lifetime;
    s.startSpeed = design.speed;
    s.startSize = design.size;
    s.sizeSpread = 0.4f;
    s.drag = 2.0f;
    s.emissionRadius = design.radius;
    s.colorOverLifetime = engine::Gradient({{Color::White(), 0.0f}, {Color::White(), 1.0f}}, {{1.0f, 0.0f}, {0.8f, 0.5f}, {0.0f, 1.0f}});
    // Particles end at a fifth of their starting size: one of 0.24 shrinks to 0.048.
    s.sizeOverLifetime = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 0.2f}});
    s.trails.enabled = design.trails;
    s.trails.lifetimeColor = engine::Gradient({{Color::White(), 0.0f}}, {{0.6f, 0.0f}, {0.0f, 1.0f}});
    emitter->sortingOrder = Sorting::Effects;
    Paint(object, type);
    return *emitter;
}

// A count of zero is the sign for no sparks, which the effect builder tests before it adds the
// child.
constexpr BurstDesign kNoSparks{.count = 0};

// The designs, colour and sound are captured by value, because the builder runs after this
// function has returned; captured references would dangle. Sparks get a child of their own, since
// they need a second emitter with its own settings.
void Effect(engine::ObjectTemplates& templates, const char* name, BurstDesign main, ColorTypes type,
            BurstDesign sparks = kNoSparks, QVSound sound = {}) {
    templates.Register(name, [=](SceneObject& object) {
        object.AddComponent<Scripts::Effects::EffectView>()->effectSound = sound;
        Burst(object, main, type);
        if (sparks.count > 0) Burst(Child(object, "Sparks"), sparks, type);
    });
}

void BuildRocket(SceneObject& object) {
    object.SetTag(Tags::Rocket);
    object.SetLayer(Layers::Rocket);
    object.AddComponent<engine::Rigidbody2D>()->SetMass(1.0f);
    object.AddComponent<engine::CircleCollider2D>()->SetRadius(0.18f);
    auto* view = object.AddComponent<Scripts::Rockets::RocketView>();
    // Both sprites hang under one holder, so the view can handle them together while the collider,
    // the rigidbody and the trail stay on the rocket itself.
    SceneObject& holder = Child(object, "Sprites");
    view->SpritesHolder = &holder;
    SceneObject& backing = Child(holder, "Background");
    view->RocketBackgroundSprite = &Shape(backing, "Triangle", 0.62f, Sorting::Bodies, ColorTypes::Background);
    // Must come after the call to Shape, which has just written an even scale. The triangle
    // becomes narrower than it is tall, and the body below is treated the same way. At 0.5 by 0.66
    // against the body's 0.34 by 0.46, the backing leaves a rim in the background colour.
    backing.GetTransform().SetLocalScale({0.5f, 0.66f, 1.0f});
    SceneObject& body = Child(holder, "Body");
    view->RocketSprite = &Shape(body, "Triangle", 0.4f, Sorting::Bodies + 1, ColorTypes::Enemy);
    body.GetTransform().SetLocalScale({0.34f, 0.46f, 1.0f});
    view->RocketTail = &Trail(object, 0.3f, 0.2f, 0.7f, ColorTypes::Enemy);
    // Only the template's name is stored, so the damage text may be registered after the rocket,
    // as long as it is there when one is spawned.
    view->RocketDamageText = engine::ObjectTemplate{kRocketDamageTextTemplate};
}

// Sets up the look only; the text to show is not filled in here.
void BuildDamageText(SceneObject& object) {
    auto* text = object.AddComponent<engine::TextMesh>();
    text->characterSize = 0.6f;
    text->sortingOrder = Sorting::Texts;
    Paint(object, ColorTypes::Enemy);
    object.AddComponent<Scripts::Effects::RocketDamageTextView>()->textMesh = text;
}

}  // namespace

// Shared by the main enemy and its duplicates, which have different views, so it attaches no view
// and returns the parts for the caller to connect. The shapes go on children, which leaves the
// scale of the object itself for the caller to set.
EnemyBodyParts BuildEnemyBody(SceneObject& object) {
    object.SetTag(Tags::Enemy);
    object.SetLayer(Layers::Enemy);
    object.AddComponent<engine::Rigidbody2D>();
    object.AddComponent<engine::LocalTimeScale>();
    object.AddComponent<engine::MotionRecorder2D>();
    object.AddComponent<engine::CircleCollider2D>()->SetMaterial({0.0f, 1.0f});
    // The trigger needs an object of its own to be on another layer than the solid collider. As a
    // trigger it reports overlaps without pushing anything.
    SceneObject& trigger = Child(object, "Trigger");
    trigger.SetLayer(Layers::Ignore_Raycast);
    auto* reach = trigger.AddComponent<engine::CircleCollider2D>();
    reach->SetIsTrigger(true);
    reach->SetRadius(0.45f);
    EnemyBodyParts parts;
    parts.background = &Shape(Child(object, "Background"), "Circle", 1.0f, Sorting::Bodies, ColorTypes::Enemy);
    // Drawn one step above the background disc and smaller, so a rim of the enemy colour stays
    // visible: (1.0 - 0.72) / 2 = 0.14 on each side.
    parts.sprite = &Shape(Child(object, "Sprite"), "Circle", 0.72f, Sorting::Bodies + 1, ColorTypes::BackgroundInversed);
    parts.trail = &Trail(object, 0.45f, 0.9f, 0.45f, ColorTypes::Enemy);
    return parts;
}

Scripts::Player::PlayerView& BuildPlayerBody(SceneObject& object) {
    object.SetTag(Tags::Player);
    object.SetLayer(Layers::Player);
    // Dynamic, because the physics meets a trigger only when one side is dynamic and the enemy is
    // kinematic while it rewinds. Heavy, so that a rocket hitting it barely moves it; the view
    // stops what motion is left, since only the finger moves the player.
    object.AddComponent<engine::Rigidbody2D>()->SetMass(kPlayerMass);
    // Half the size of the 0.8 background disc below, so the two should be changed together.
    object.AddComponent<engine::CircleCollider2D>()->SetRadius(0.4f);
    auto* view = object.AddComponent<Scripts::Player::PlayerView>();
    view->PlayerBackgroundSprite = &Shape(Child(object, "Background"), "Circle", 0.8f, Sorting::Bodies, ColorTypes::Player);
    view->PlayerSprite = &Shape(Child(object, "Sprite"), "Ring", 0.56f, Sorting::Bodies + 1, ColorTypes::BackgroundInversed);
    // The same shape name as the sprite was just given, so the body starts out in its normal look.
    view->normalSprite = "Ring";
    view->musicModeSprite = "Circle";
    view->PlayerTrail = &Trail(object, 0.5f, 0.7f, 0.8f, ColorTypes::Player);
    // Motes around the body that a firm touch pulls in.
    auto* motes = Child(object, "Motes").AddComponent<engine::ParticleSystem>();
    engine::ParticleSettings& s = motes->settings;
    s.lifetime = 1.2f;
    s.startSpeed = 0.6f;
    s.startSize = 0.09f;
    // With a lifetime of 1.2 seconds, about 17 motes are alive at a time (14 x 1.2).
    s.emissionRate = 14.0f;
    s.emissionRadius = 0.6f;
    s.drag = 1.0f;
    // Motes fade in and out instead of popping: the alpha peaks at 0.3 of their life, about 0.36
    // seconds in.
    s.colorOverLifetime = engine::Gradient({{Color::White(), 0.0f}}, {{0.0f, 0.0f}, {0.8f, 0.3f}, {0.0f, 1.0f}});
    // This is a reference into the list, so its fields are set before anything else is added
    // there. No target is given, unlike the pull on the background dust.
    engine::ParticleManipulator& pull = s.manipulators.emplace_back();
    pull.strength = 2.0f;
    pull.radius = 3.0f;
    // Just above the trails and well below the bodies, so motes never cover the player's disc.
    motes->sortingOrder = Sorting::Trails + 1;
    Paint(motes->GetSceneObject(), ColorTypes::Player);
    view->PlayerBackgroundParticles = motes;
    return *view;
}

// The attractor is optional: with null the dust gets no manipulator and keeps only its own drift
// and turbulence. The dust lives on a child, which carries the emitter and its colour.
Scripts::Playfield::BackgroundsView& BuildBackgrounds(SceneObject& object, SceneObject* attractor) {
    auto* view = object.AddComponent<Scripts::Playfield::BackgroundsView>();
    SceneObject& dust = Child(object, "Dust");
    auto* emitter = dust.AddComponent<engine::ParticleEmitter>();
    emitter->SetSeed(kBackgroundDustSeed);
    engine::ParticleSettings& s = emitter->settings;
    s.lifetime = 7.0f;
    s.startSpeed = 0.3f;
    s.startSize = 0.14f;
    // Nine motes a second living seven seconds settle at about 63 on the field; raising either
    // figure raises the number drawn.
    s.emissionRate = 9.0f;
    s.emissionRadius = 10.0f;
    s.colorOverLifetime = engine::Gradient({{Color::White(), 0.0f}}, {{0.0f, 0.0f}, {0.7f, 0.3f}, {0.0f, 1.0f}});
    s.turbulenceStrength = 0.2f;
    if (attractor) {
        engine::ParticleManipulator& pull = s.manipulators.emplace_back();
        pull.strength = 0.8f;
        pull.radius = 6.0f;
        pull.target = attractor;
    }
    emitter->sortingOrder = Sorting::Backdrop;
    Paint(dust, ColorTypes::BackgroundInversed);
    return *view;
}

// Must run before anything asks for one of these names. No object is created here.
void RegisterPlayfieldTemplates(engine::ObjectTemplates& templates) {
    templates.Register(kRocketTemplate, BuildRocket);
    templates.Register(kRocketDamageTextTemplate, BuildDamageText);
    templates.Register(kDuplicateEnemyTemplate, [](SceneObject& object) {
        auto* view = object.AddComponent<Scripts::Enemy::DuplicateEnemyView>();
        view->DestroyInterval = {5.0f, 8.0f};
        // The parts come back as pointers to components on this object and its children, and the
        // duplicate's view is connected to them here; the body builder knows nothing of the view.
        const EnemyBodyParts parts = BuildEnemyBody(object);
        view->EnemySprite = parts.sprite;
        view->EnemyBackgroundSprite = parts.background;
        view->EnemyTrail = parts.trail;
        // Shrinks the whole duplicate through its root, so the shapes keep their proportions: the
        // background goes from 1.0 to 0.8 and the sprite from 0.72 to 0.576.
        object.GetTransform().SetLocalScale({0.8f, 0.8f, 1.0f});
    });
    // Effects whose spawner already sounds (a rocket destroyed, a duplicate gone) or that come too
    // often (wall contacts) stay silent.
    Effect(templates, kRocketExplosionTemplate, {.count = 34, .speed = 6.5f, .size = 0.24f, .lifetime = 0.7f}, ColorTypes::Enemy,
           {.count = 16, .speed = 9.0f, .size = 0.08f, .lifetime = 0.45f, .trails = true});
    // A plain burst with no sparks, and with no sound passed it keeps the default, empty one.
    Effect(templates, kWallContactTemplate, {.count = 10, .speed = 3.0f, .size = 0.12f, .lifetime = 0.4f}, ColorTypes::Enemy);
    Effect(templates, kEnemyDeathTemplate, {.count = 40, .speed = 5.0f, .size = 0.22f, .lifetime = 0.9f}, ColorTypes::Enemy,
           {.count = 14, .speed = 7.0f, .size = 0.07f, .lifetime = 0.6f, .trails = true});
    // The death of the player has its own sound here, unlike the enemy's above. The sparks are
    // fewer, smaller and faster than the main burst and die sooner, so they streak ahead of it.
    Effect(templates, kPlayerDeathTemplate, {.count = 48, .speed = 5.5f, .size = 0.24f, .lifetime = 1.0f}, ColorTypes::Player,
           {.count = 18, .speed = 8.0f, .size = 0.08f, .lifetime = 0.7f, .trails = true}, QVSound("Player", "Death"));
    // The only effect here with a radius: its particles start spread over an area instead of at
    // one point.
    Effect(templates, kPrisonBreakTemplate, {.count = 30, .speed = 3.5f, .size = 0.16f, .lifetime = 0.8f, .radius = 0.6f},
           ColorTypes::Player, kNoSparks, QVSound("Enemy", "PrisonBreak"));
    // Trails are switched on for the main burst itself, as there are no sparks to carry them. Its
    // 60 particles in 0.1 seconds make a rate of 600 per second, the highest here.
    Effect(templates, kNewRecordTemplate, {.count = 60, .speed = 4.0f, .size = 0.14f, .lifetime = 1.5f, .trails = true},
           ColorTypes::Player, kNoSparks, QVSound("UI", "NewRecord"));
}

}  // namespace MX::Scene
