#pragma once
// Making tweens in the current World (see tween.h for configuring them):
//
//   Tweens::MoveY(transform, 3.0f, 0.5f).SetEase(Ease::OutBack);
//   Tweens::To([&] { return speed; }, [&](float v) { speed = v; }, 5.0f, 10.0f);
//   Tweens::DelayedCall(0.2f, [] { ... }).SetUnscaled(true);
//   Tweens::Kill("menu", true);
//
// Every tween reads its start value when it starts (after its delay). Transform tweens take
// the transform's object as their target: they die with it, without completing.

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/object.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace engine {

enum class TweenSpace { World, Local };

namespace Tweens {

// A value reached through a getter and a setter; no target unless given one with SetTarget.
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration);
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration);
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

// Position; MoveX and MoveY change only their own coordinate, so they combine.
Tween Move(Transform& transform, Vector3 end, float duration, TweenSpace space = TweenSpace::World);
Tween MoveX(Transform& transform, float x, float duration, TweenSpace space = TweenSpace::World);
Tween MoveY(Transform& transform, float y, float duration, TweenSpace space = TweenSpace::World);
// Local scale.
Tween Scale(Transform& transform, Vector3 end, float duration);
// Euler angles in degrees, each the shortest way round; relative ones turn by exactly the
// given angles. RotateZ turns about the screen axis only, for 2D.
Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration, TweenSpace space = TweenSpace::World);
Tween RotateZ(Transform& transform, float degrees, float duration, TweenSpace space = TweenSpace::World);

// Shakes of the local position, rotation (strength in degrees) or scale; each ends where it began.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                    bool fadeOut = true);
Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato = 10, float randomness = 90.0f,
                 bool fadeOut = true);

// Alpha and colour of whatever `target` draws (a renderer, a canvas group...); they die with it.
Tween Fade(Object& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
           float duration);
Tween ColorTo(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration);

// Calls `fn` once `seconds` have passed (as OnComplete; a plain kill cancels it).
Tween DelayedCall(float seconds, std::function<void()> fn);

// Kill the live tweens with this id (an empty id names none) or this target; return the count.
int Kill(const std::string& id, bool complete = false);
int KillTarget(Object& target, bool complete = false);

}  // namespace Tweens
}  // namespace engine
