/*
 * Ends a routine's wait by polling a captured Tween until it is inactive.
 */
#include "engine/tween/wait_for_tween.h"

namespace engine {

WaitForTween::WaitForTween(Tween tween) : WaitCondition{[tween] { return !tween.IsActive(); }} {}

}  // namespace engine
