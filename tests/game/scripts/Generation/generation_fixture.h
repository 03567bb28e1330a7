/*
 * Sets up a generation test: a world, pools that write their calls down as text, editable settings
 * and a controller built on them. A spawn by prefab creates a real object in the world, so tests
 * can read its position or destroy it, while a despawn is merely logged. Configure has to run
 * before Make if the controller is to see the enemy types while it initialises.
 */
#pragma once
// A generation controller over a recording pools fake whose spawns are plain objects of a test
// world (or refused), with the shipped pool keys.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QV.Modules.Pools/pools_interfaces.h"
#include "engine/core/random.h"
#include "engine/di/container.h"
#include "engine/scene/world.h"
#include "game/scripts/Enemy/Configuration/enemy_controller.h"
#include "game/scripts/Generation/generation_controller.h"

namespace MX::Scripts::Generation::testing {

using QV::Modules::Pools::QVPool;
using QV::Modules::Pools::QVPrefab;

// The log keeps call order, with entries such as "Spawn Game/Rocket" or "Despawn Game/Rocket
// reset". The two other Spawn overloads return null and log nothing, and so do the group despawns,
// so a test cannot see those calls in the log.
class FakePools final : public QV::Modules::Pools::IPoolsCommand {
public:
    explicit FakePools(engine::World& world) : world_(world) {}
    // Can be switched in the middle of a test; spawns by prefab then return null but are still
    // logged.
    bool refuse = false;
    std::vector<std::string> calls;

    void SwitchModel(std::shared_ptr<QV::Modules::Pools::IPoolsModel>) override {}
    engine::Transform* Spawn(const QVPrefab& prefab, engine::Vector3 position, engine::Quaternion, engine::Transform*) override {
        calls.push_back("Spawn " + prefab.Name());
        if (refuse) return nullptr;
        // The object takes the prefab's name, which Despawn later reads back from the owner. That
        // is how a rocket's despawn comes out as "Game/Rocket".
        engine::Transform& transform = world_.CreateObject(prefab.Name()).GetTransform();
        transform.SetPosition(position);
        return &transform;
    }
    engine::Transform* Spawn(const engine::ObjectTemplate&, engine::Vector3, engine::Quaternion, engine::Transform*) override {
        return nullptr;
    }
    engine::Transform* Spawn(const QVPool&, QV::Modules::Pools::VariativePrefabsTypes, engine::Vector3, engine::Quaternion,
                             engine::Transform*) override {
        return nullptr;
    }
    // Forwards to the Transform overload, so both forms leave the same log entry.
    void Despawn(engine::SceneObject* object, bool reset) override { Despawn(&object->GetTransform(), reset); }
    void Despawn(engine::Transform* transform, bool reset) override {
        calls.push_back("Despawn " + transform->Owner().Name() + (reset ? " reset" : ""));
    }
    void DespawnGroup(bool, std::span<engine::Transform* const>) override {}
    void DespawnGroup(bool, std::span<engine::SceneObject* const>) override {}
    void DespawnAll(const QVPrefab& prefab, bool reset) override {
        calls.push_back("DespawnAll " + prefab.Name() + (reset ? " reset" : ""));
    }
    void DespawnAll(bool, std::span<const QVPrefab>) override {}
    void CleanUpSpawnedDictionary() override {}

private:
    engine::World& world_;
};

struct GenerationFixture : ::testing::Test {
    // Declared before the pools, which keep a reference to it: members are built in this order and
    // destroyed in reverse.
    engine::World world;
    std::shared_ptr<FakePools> pools = std::make_shared<FakePools>(world);
    std::shared_ptr<Enemy::Configuration::EnemyController> enemy = std::make_shared<Enemy::Configuration::EnemyController>();
    std::shared_ptr<Data::GameSettingsData> keys = std::make_shared<Data::GameSettingsData>();
    std::shared_ptr<Data::GenerationSettingsData> settings = std::make_shared<Data::GenerationSettingsData>();

    GenerationFixture() {
        keys->DuplicateEnemyPrefab = QVPrefab("Game", "DuplicateEnemy");
        keys->RocketPrefab = QVPrefab("Game", "Rocket");
    }

    void Configure(std::vector<EnemyTypes> types) {
        // Clearing first makes a repeated call replace the types instead of adding to them.
        settings->Enemies.clear();
        for (EnemyTypes type : types) settings->Enemies.emplace_back().EnemyType = type;
    }
    // The controller as the container makes it: constructed, then initialised.
    std::unique_ptr<GenerationController> Make() {
        auto controller = std::make_unique<GenerationController>(enemy, pools, keys, settings);
        // The container is needed just for this call. Without Inject the controller would be
        // constructed but not initialised.
        engine::Container container;
        container.Inject(*controller);
        return controller;
    }
};

}  // namespace MX::Scripts::Generation::testing
