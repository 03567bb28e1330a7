/*
 * Folds the live state of a run into one 64-bit number. The random source and the time scale go in
 * first, then the figures of the game and enemy data resolved from the context root's container,
 * then the bodies found in the world and the generated ones. Each figure passes through the same
 * running hash, so the order of the calls is part of the result: moving, adding or dropping one
 * changes the hash of every run.
 */
#include "game/scene/run_state_hash.h"

#include <bit>

#include "QV.Core/Root/qv_context_root.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "game/scripts/Enemy/Configuration/enemy_interfaces.h"
#include "game/scripts/Enemy/enemy_view.h"
#include "game/scripts/Game/game_interfaces.h"
#include "game/scripts/Generation/generation_interfaces.h"
#include "game/scripts/Player/player_view.h"

namespace MX::Scene {
namespace {

// FNV-1a, 64 bits, over 64-bit words.
class Fnv1a {
public:
    // The bytes are taken by shifting, lowest first, so the result doesn't depend on the machine's
    // byte order: 0x0102 feeds 0x02, then 0x01, then six zeros.
    void Add(std::uint64_t word) {
        for (int byte = 0; byte < 8; ++byte) {
            value_ ^= (word >> (8 * byte)) & 0xffu;
            value_ *= 1099511628211ull;
        }
    }
    // Widening first picks the word overload; passing the bool on unchanged would call this method
    // again.
    void Add(bool flag) { Add(std::uint64_t{flag}); }
    // Negative numbers are sign-extended, so -1 goes in as eight 0xFF bytes.
    void Add(int number) { Add(static_cast<std::uint64_t>(static_cast<std::int64_t>(number))); }
    // The exact bits: the optimised and the checked builds compute the same floats.
    void Add(float figure) { Add(std::uint64_t{std::bit_cast<std::uint32_t>(figure)}); }
    void Add(engine::Vector2 v) {
        Add(v.x);
        Add(v.y);
    }
    void Add(engine::Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    std::uint64_t Value() const { return value_; }

private:
    std::uint64_t value_ = 1469598103934665603ull;
};

void AddBody(Fnv1a& hash, const engine::Transform& body) {
    hash.Add(body.Position());
    hash.Add(body.EulerAngles().z);
    hash.Add(body.LossyScale());
    const auto* rigidbody = body.Owner().GetComponent<engine::Rigidbody2D>();
    // The flag keeps a body without a rigidbody apart from one at rest, whose velocity adds zeros.
    hash.Add(rigidbody != nullptr);
    if (rigidbody) hash.Add(rigidbody->Velocity());
}

}  // namespace

std::uint64_t RunStateHash(const engine::World& world) {
    engine::Container& container = QV::Core::QVContextRoot::Instance()->Container();
    Fnv1a hash;
    hash.Add(engine::Random::Fingerprint());
    hash.Add(engine::Time::TimeScale());

    const auto game = container.Resolve<Scripts::Game::IGameData>();
    hash.Add(static_cast<int>(game->CurrentGameModeType()));
    hash.Add(game->GameIsRunning());
    hash.Add(game->TutorialIsRunning());
    hash.Add(game->TimerIsRunning());
    hash.Add(game->Timer());
    hash.Add(game->Score());
    hash.Add(game->X2Enabled());

    const auto enemy = container.Resolve<Scripts::Enemy::Configuration::IEnemyData>();
    hash.Add(static_cast<int>(enemy->CurrentEnemyType()));
    hash.Add(enemy->EnemySpeed());

    const auto* player = world.FindObjectOfType<Scripts::Player::PlayerView>();
    hash.Add(player != nullptr);
    if (player) hash.Add(player->GetTransform().Position());
    const auto* mainEnemy = world.FindObjectOfType<Scripts::Enemy::EnemyView>();
    hash.Add(mainEnemy != nullptr);
    if (mainEnemy) AddBody(hash, mainEnemy->GetTransform());

    const auto generation = container.Resolve<Scripts::Generation::IGenerationData>();
    const auto duplicates = generation->GenearatedDublicateEnemies();
    // The count goes in before the bodies, so a body moving from this list to the rockets changes
    // the hash. Bodies are hashed in list order; the same set in another order gives another
    // result.
    hash.Add(static_cast<int>(duplicates.size()));
    for (const engine::Transform* duplicate : duplicates) AddBody(hash, *duplicate);
    const auto rockets = generation->GeneratedRockets();
    hash.Add(static_cast<int>(rockets.size()));
    for (const engine::Transform* rocket : rockets) AddBody(hash, *rocket);
    return hash.Value();
}

}  // namespace MX::Scene
