/*
 * Hands out enemy types and manages the duplicates and rockets on the field. A request for a type
 * ends in GenerateNewEnemy, which draws from the cycle or takes the named type, records it as
 * current and announces it. Bodies are spawned and despawned through the pools, with one list for
 * each kind mirroring what is out there. Init must fill the configured types before the first
 * draw.
 */
#include "game/scripts/Generation/generation_controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Utils/qv_extensions_random.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace MX::Scripts::Generation {
namespace {

constexpr float kDuplicateSpread = 1.5f;  // duplicates appear within this distance of the point

bool Contains(const std::vector<EnemyTypes>& list, EnemyTypes type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

// Uniform over the unit disc (the square root keeps the density even towards the rim).
engine::Vector2 RandomInsideUnitCircle() {
    // Without the root, points would crowd the centre. A value of 0.25 gives radius 0.5, and that
    // inner disc holds just a quarter of the area.
    const float radius = std::sqrt(engine::Random::Value());
    const float angle = engine::Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

template <typename T>
std::shared_ptr<T> OrDefaults(std::shared_ptr<T> asset) {
    // A null asset becomes a default-constructed one, so the methods can use the settings without
    // checks.
    return asset ? std::move(asset) : std::make_shared<T>();
}

}  // namespace

GenerationController::GenerationController(std::shared_ptr<Enemy::Configuration::IEnemyData> enemyData,
                                           std::shared_ptr<QV::Modules::Pools::IPoolsCommand> poolsCommand,
                                           std::shared_ptr<Data::GameSettingsData> gameSettings,
                                           std::shared_ptr<Data::GenerationSettingsData> generationSettings)
    : poolsCommand_(std::move(poolsCommand)),
      enemyData_(std::move(enemyData)),
      gameSettings_(OrDefaults(std::move(gameSettings))),
      generationSettings_(OrDefaults(std::move(generationSettings))) {}

void GenerationController::Init() {
    duplicates_.clear();
    rockets_.clear();
    for (const auto& enemy : generationSettings_->Enemies) {
        // A type configured twice is listed once and so gets no higher chance in the draw.
        if (!Contains(enemies_, enemy.EnemyType)) enemies_.push_back(enemy.EnemyType);
    }
    // The draw needs enemies_ filled, and it already raises OnGenerateNewEnemy while injection is
    // being completed.
    GenerateNewEnemy(EnemyTypes::None);
}

// Prunes the list before taking addresses. The returned pointers are not owning: use them at once
// rather than keeping them, since a body may be destroyed later.
std::vector<engine::Transform*> GenerationController::OnField(BodyList& list) {
    std::erase_if(list, [](const auto& body) { return !body; });
    std::vector<engine::Transform*> transforms;
    for (const auto& body : list) transforms.push_back(&body->GetTransform());
    return transforms;
}

void GenerationController::StartGeneration() { onStartGeneration_.Emit(); }

void GenerationController::StopGeneration() {
    DespawnAll(gameSettings_->DuplicateEnemyPrefab, duplicates_);
    DespawnAll(gameSettings_->RocketPrefab, rockets_);
    // Emptied before the signal, as are both body lists, so a handler that asks for a new type
    // starts a fresh cycle. The current type in enemyData_ is not changed.
    generatedEnemies_.clear();
    onStopGeneration_.Emit();
}

void GenerationController::GenerateNewEnemy(EnemyTypes enemyType) {
    if (enemyType == EnemyTypes::None) {
        enemyType = NextOfCycle();
    } else if (!Contains(generatedEnemies_, enemyType)) {
        // Listed once only: a type listed twice would keep the cycle from ever completing.
        generatedEnemies_.push_back(enemyType);
    }
    // Set before the signal, so that handlers reading the current type find the new one.
    enemyData_->SetCurrentEnemyType(enemyType);
    QV::Core::QVDebug::LogFormat("[Game] - [Generation] - New Enemy: {0}", Enemy::Configuration::EnemyTypeName(enemyType));
    onGenerateNewEnemy_.Emit(enemyType);
}

EnemyTypes GenerationController::NextOfCycle() {
    if (enemies_.empty()) {
        engine::Log::Error("Please enable at least one Enemy");
        return EnemyTypes::None;
    }
    // With Deciherzer, A and B configured, the list grows from Deciherzer to all three in two
    // draws; the third call finds it complete, clears it and begins again. The last type of one
    // cycle can therefore also be the first of the next.
    const bool cycleComplete = std::all_of(enemies_.begin(), enemies_.end(),
                                           [this](EnemyTypes type) { return Contains(generatedEnemies_, type); });
    if (cycleComplete) generatedEnemies_.clear();
    // Listing Deciherzer does no harm when it is not configured, because completeness is tested
    // over enemies_ only.
    if (generatedEnemies_.empty()) generatedEnemies_.push_back(EnemyTypes::Deciherzer);
    EnemyTypes next = QV::Core::QVExtensions::PickRandomExcept(enemies_, generatedEnemies_);
    // Only Deciherzer is configured: the cycle has nothing else to give.
    if (next == EnemyTypes::None) return QV::Core::QVExtensions::PickRandom(enemies_);
    generatedEnemies_.push_back(next);
    return next;
}

void GenerationController::CreateDublicateEnemy(engine::Vector3 position) {
    // An offset of (0.6, 0) in the unit disc becomes (0.9, 0). The z of the given position is
    // dropped.
    const engine::Vector2 point = position.XY() + RandomInsideUnitCircle() * kDuplicateSpread;
    Spawn(gameSettings_->DuplicateEnemyPrefab, engine::Vector3(point.x, point.y, 0.0f), duplicates_);
}

void GenerationController::DestroyDublicateEnemy(engine::Transform* duplicate) { Despawn(duplicate, duplicates_); }

void GenerationController::CreateRocket(engine::Vector3 position) { Spawn(gameSettings_->RocketPrefab, position, rockets_); }

void GenerationController::DestroyRocket(engine::Transform* rocket) { Despawn(rocket, rockets_); }

void GenerationController::Spawn(const QV::Modules::Pools::QVPrefab& prefab, engine::Vector3 position, BodyList& list) {
    // The list keeps a Ref to the owner instead of the transform, so that a body destroyed
    // elsewhere can be noticed and pruned.
    if (engine::Transform* spawned = poolsCommand_->Spawn(prefab, position)) list.emplace_back(&spawned->Owner());
}

void GenerationController::Despawn(engine::Transform* transform, BodyList& list) {
    if (!transform) return;
    poolsCommand_->Despawn(transform, false);
    // Matches by address after the pool call; entries whose body is gone are dropped in the same
    // pass.
    std::erase_if(list, [transform](const auto& body) { return !body || &body->GetTransform() == transform; });
}

void GenerationController::DespawnAll(const QV::Modules::Pools::QVPrefab& prefab, BodyList& list) {
    std::erase_if(list, [](const auto& body) { return !body; });
    // With no live body listed, the pools are not called at all. Otherwise they clear by prefab,
    // not body by body.
    if (list.empty()) return;
    poolsCommand_->DespawnAll(prefab, false);
    list.clear();
}

}  // namespace MX::Scripts::Generation
