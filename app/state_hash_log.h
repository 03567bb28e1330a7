#pragma once
// `zarvo --state-hash FILE`: once every 60 frames (a second of a headless run) a line
// "SECOND HASH" with the run's state hash (game/scene/run_state_hash.h) in 16 hex digits, so that
// two seeded runs with one input script can be compared second by second.

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

namespace engine {
class World;
}

namespace zarvo {

class StateHashLog {
public:
    // The log writing to `path` (created or emptied), or nullptr with `error` set.
    static std::unique_ptr<StateHashLog> Open(const std::string& path, std::string& error);
    // Called after each frame with the number of frames completed.
    void AfterFrame(const engine::World& world, std::uint64_t frame);

private:
    explicit StateHashLog(std::ofstream out) : out_(std::move(out)) {}

    std::ofstream out_;
};

}  // namespace zarvo
