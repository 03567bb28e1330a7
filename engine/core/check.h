#pragma once
// What the code does when something goes wrong, by who can cause it:
//
//   cause                                  example                                 answer
//   -------------------------------------  --------------------------------------  ------------------------------
//   a programming error (broken invariant) a frame stepped inside a frame, an      ZARVO_CHECK: aborts in debug
//                                          index past the end, a hook added to a   builds (death tests cover it);
//                                          world that is gone                      release builds go on safely
//   the player's or the designer's data    a damaged file, a missing asset, an     one line at error level through
//                                          unknown name, an odd song               engine::Log (always on, even
//                                                                                  without --debug), then a safe
//                                                                                  default; nothing crashes
//   the platform                           no display, no audio device             a line through engine::Log, and
//                                                                                  the game runs without it
//
// Framework code logs through QVDebug: its errors and warnings reach engine::Log in every run,
// its info lines only with --debug. Exceptions do not cross the frame: a life call that throws
// is logged and the frame goes on.

#include <source_location>
#include <string_view>

namespace engine {

#ifdef NDEBUG
inline constexpr bool kDebugChecks = false;
#else
inline constexpr bool kDebugChecks = true;
#endif

// Logs the broken invariant at error level and aborts.
[[noreturn]] void FailCheck(std::string_view condition, std::string_view message, std::source_location where);

}  // namespace engine

// ZARVO_CHECK(condition, message): the condition (true when it holds). A debug build aborts when
// it does not; a release build returns false and the caller takes its safe path:
//   if (!ZARVO_CHECK(index < size, "tween index out of range")) return {};
#define ZARVO_CHECK(condition, message)                                                                          \
    (static_cast<bool>(condition) ||                                                                             \
     (::engine::kDebugChecks ? (::engine::FailCheck(#condition, (message), std::source_location::current()), false) \
                             : false))
