#pragma once
// The player's position for everyone to read: the player view writes it every frame; the
// enemy and the rockets read it.

#include "engine/core/vector.h"

namespace MX::Scripts::Player {

class IPlayerData {
public:
    virtual ~IPlayerData() = default;
    virtual engine::Vector3 PlayerPosition() const = 0;
    virtual void SetPlayerPosition(engine::Vector3 position) = 0;
};

class PlayerController final : public IPlayerData {
public:
    engine::Vector3 PlayerPosition() const override { return playerPosition_; }
    void SetPlayerPosition(engine::Vector3 position) override { playerPosition_ = position; }

private:
    engine::Vector3 playerPosition_;
};

}  // namespace MX::Scripts::Player
