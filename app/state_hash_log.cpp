/*
 * Appends one line of text for every 60th completed frame to a file emptied at opening. Open hands
 * out an object only around a stream that opened, and AfterFrame then writes through that stream.
 */
#include "app/state_hash_log.h"

#include <cinttypes>
#include <cstdio>

#include "game/scene/run_state_hash.h"

namespace zarvo {
namespace {

constexpr std::uint64_t kFramesPerSecond = 60;

}  // namespace

std::unique_ptr<StateHashLog> StateHashLog::Open(const std::string& path, std::string& error) {
    std::ofstream out(path, std::ios::trunc);
    if (!out) {
        error = "cannot write the state hashes to " + path;
        return nullptr;
    }
    return std::unique_ptr<StateHashLog>(new StateHashLog(std::move(out)));
}

void StateHashLog::AfterFrame(const engine::World& world, std::uint64_t frame) {
    if (frame % kFramesPerSecond != 0) return;
    // The longest line needs 39 bytes: 20 digits, a space, 16 hex digits, the newline and the
    // terminator.
    char line[48];
    std::snprintf(line, sizeof line, "%" PRIu64 " %016" PRIx64 "\n", frame / kFramesPerSecond,
                  MX::Scene::RunStateHash(world));
    out_ << line << std::flush;
}

}  // namespace zarvo
