/*
 * Checks the speed curve of EnemyContainer and the state that EnemyController shares. The curve is
 * a pure function of the run time, so a table covers it. The controller is used through its data
 * and command interfaces, as other classes would see it.
 */
#include <gtest/gtest.h>

#include "game/scripts/Enemy/Configuration/enemy_container.h"
#include "game/scripts/Enemy/Configuration/enemy_controller.h"

namespace MX::Scripts::Enemy::Configuration {
namespace {

TEST(EnemySpeedTest, SpeedRisesLinearlyOverTheEvolutionTimeThenHolds) {
    struct Case {
        float min, max, evolution, time, speed;
    };
    // The speed is min + (max - min) * time / evolution, with the time held between 0 and the
    // evolution time. For 5 to 11 over 300 s, 30 s gives 5 + 6 * 0.1 = 5.6; at -5 s the speed
    // stays at min, at 600 s at max.
    const Case cases[] = {
        {4, 10, 300, 0, 4},      {4, 10, 300, 150, 7},  {4, 10, 300, 300, 10}, {4, 10, 300, 600, 10},
        {4, 10, 300, -5, 4},     {6, 6, 300, 120, 6},   {5, 11, 300, 30, 5.6f},
        {4, 10, 0, 0, 10},       {4, 10, 0, 1000, 10},  {4, 10, -1, 50, 10},  // no evolution time: no rise, Max at once
    };
    for (const Case& c : cases) {
        EnemyContainer enemy;
        enemy.EnemySpeed = {c.min, c.max};
        enemy.EvolutionTime = c.evolution;
        EXPECT_FLOAT_EQ(enemy.GetSpeed(c.time), c.speed) << c.min << "-" << c.max << " over " << c.evolution << " at " << c.time;
    }
}

TEST(EnemySpeedTest, TheControllerHoldsTypeAndSpeedAndRelaysTheVisibilitySwitch) {
    EnemyController controller;
    IEnemyData& data = controller;
    EXPECT_EQ(data.CurrentEnemyType(), EnemyTypes::None);
    EXPECT_EQ(data.EnemySpeed(), 0.0f);
    data.SetCurrentEnemyType(EnemyTypes::Rewinder);
    data.SetEnemySpeed(7.5f);
    EXPECT_EQ(data.CurrentEnemyType(), EnemyTypes::Rewinder);
    EXPECT_EQ(data.EnemySpeed(), 7.5f);

    std::vector<std::pair<bool, float>> switches;
    auto connection = controller.OnSwitchEnemyVisiblity().Connect([&](bool invisible, float duration) {
        switches.emplace_back(invisible, duration);
    });
    // The command goes in by one interface and must come out of the controller's signal with both
    // arguments unchanged.
    static_cast<IEnemyCommand&>(controller).SwitchEnemyVisibility(true, 0.25f);
    EXPECT_EQ(switches, (std::vector<std::pair<bool, float>>{{true, 0.25f}}));
}

}  // namespace
}  // namespace MX::Scripts::Enemy::Configuration
