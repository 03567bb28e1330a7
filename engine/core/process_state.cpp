/*
 * Collects reset callbacks from static objects across the program and runs them in registration
 * order. That order across source files is not fixed by the language, so a reset must not rely on
 * another having run.
 */
#include "engine/core/process_state.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

struct Piece {
    std::function<void()> reset;
    std::function<void()> keepStartUp;
};

// Filled by static initializers of other files: constructed on first use.
std::vector<Piece>& Pieces() {
    static std::vector<Piece> pieces;
    return pieces;
}

}  // namespace

ProcessState::ProcessState(std::function<void()> reset, std::function<void()> keepStartUp) {
    Pieces().push_back({std::move(reset), std::move(keepStartUp)});
}

void ProcessState::KeepStartUp() {
    for (const Piece& piece : Pieces()) {
        // This callback is optional, and calling an empty std::function would throw.
        if (piece.keepStartUp) piece.keepStartUp();
    }
}

void ProcessState::ResetAll() {
    for (const Piece& piece : Pieces()) piece.reset();
}

}  // namespace engine
