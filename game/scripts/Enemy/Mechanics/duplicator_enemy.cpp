/*
 * Spawns copies at the place the enemy has reached at that moment, plays the sound once per copy,
 * then holds the routine open until the generation's list of copies is empty.
 */
#include "game/scripts/Enemy/Mechanics/duplicator_enemy.h"

#include <algorithm>

#include "QV.Modules.Sounds/Controller/sound_interfaces.h"
#include "engine/core/random.h"
#include "engine/scene/transform.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Generation/generation_interfaces.h"

namespace MX::Scripts::Enemy::Mechanics {

engine::Routine DuplicatorEnemy::StartMechanics(QV::Modules::Sounds::QVSound sound) {
    // The upper bound is exclusive: MaxEnemies 4 gives 1, 2 or 3 copies, and a draw below 1 is
    // raised to 1.
    const int count = std::max(1, engine::Random::Range(1, context_.generationSettings->MaxEnemies));
    for (int i = 0; i < count; ++i) {
        context_.generationCommand->CreateDublicateEnemy(context_.enemyTransform->Position());
        context_.soundCommand->PlaySoundClip(sound, false);
        co_await engine::WaitSeconds(engine::Random::Range(kMinCopyInterval, kMaxCopyInterval));
    }
    co_await engine::WaitUntil([this] { return context_.generationData->GenearatedDublicateEnemies().empty(); });
}

}  // namespace MX::Scripts::Enemy::Mechanics
