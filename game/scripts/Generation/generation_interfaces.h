#pragma once
// What the generation controller offers: the cycle of enemy types and the extra bodies the
// mechanics put on the field (duplicates and rockets, spawned through the pools).
//
// Callers: the game controller starts generation at a run's start (tutorial done) and stops
// it at death and game over; the enemy view starts it when the tutorial ends and asks for the
// next type (None) at the end of each enemy's mechanics; the game-over menu names Deciherzer
// or None for the next music-mode or endless run; the mechanics, the duplicate body and the
// rocket create and destroy the extra bodies.

#include <vector>

#include "engine/core/signal.h"
#include "engine/core/vector.h"
#include "engine/scene/scene_object.h"
#include "game/scripts/Enemy/Configuration/enemy_types.h"

namespace MX::Scripts::Generation {

using Enemy::Configuration::EnemyTypes;

class IGenerationData {
public:
    virtual ~IGenerationData() = default;
    // The duplicate bodies and rockets on the field, in spawn order. Only bodies the pools
    // really handed out are listed, and destroyed ones are dropped on reading, so an empty
    // list means an empty field.
    virtual std::vector<engine::Transform*> GenearatedDublicateEnemies() = 0;
    virtual std::vector<engine::Transform*> GeneratedRockets() = 0;
    // A rocket salvo is under way (kept for the rocketer).
    virtual bool IsGeneratingRockets() const = 0;
    virtual void SetIsGeneratingRockets(bool generating) = 0;
};

class IGenerationCommand {
public:
    virtual ~IGenerationCommand() = default;
    // Raises OnStartGeneration.
    virtual void StartGeneration() = 0;
    // Despawns every listed body and rocket, starts a fresh type cycle, raises OnStopGeneration.
    virtual void StopGeneration() = 0;
    // None: the next type of the cycle; any other type is taken as given. The type becomes the
    // current enemy type and OnGenerateNewEnemy is raised with it.
    virtual void GenerateNewEnemy(EnemyTypes enemyType) = 0;
    // Spawns a duplicate body within 1.5 units of the point (z = 0); a refused spawn lists nothing.
    virtual void CreateDublicateEnemy(engine::Vector3 position) = 0;
    virtual void DestroyDublicateEnemy(engine::Transform* duplicate) = 0;
    // Spawns a rocket at the point; a refused spawn lists nothing.
    virtual void CreateRocket(engine::Vector3 position) = 0;
    virtual void DestroyRocket(engine::Transform* rocket) = 0;
};

class IGenerationListener {
public:
    virtual ~IGenerationListener() = default;
    virtual engine::Signal<>& OnStartGeneration() = 0;
    virtual engine::Signal<>& OnStopGeneration() = 0;
    virtual engine::Signal<EnemyTypes>& OnGenerateNewEnemy() = 0;  // the chosen type
};

}  // namespace MX::Scripts::Generation
