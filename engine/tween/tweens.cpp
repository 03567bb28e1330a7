/*
 * Builds tweens for the current World and hands them to its TweenManager, which steps them from
 * then on. The public functions reduce to two helpers: one wraps a getter, a setter and an end
 * rule in a ValueDriver, the other wraps a getter, a setter and a stored rest in a ShakeDriver.
 * Nothing is read from the object when a value tween is made, since the driver calls its getter in
 * Begin. The transform functions capture a raw Transform pointer and set the transform's owner as
 * target, which is what ends the tween when the object goes.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <memory>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/shake.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/value_driver.h"

namespace engine::Tweens {
namespace {

// Looked up on each call rather than cached, so a change of current World is followed at once.
TweenManager& Manager() { return World::Current().Service<TweenManager>(); }

// Callers name T explicitly, because it cannot be deduced from a lambda passed as a std::function.
// The end rule turns start and given value into the real end when the driver begins; the default
// takes the given value, or adds it to the start when relative. The returned tween has no target
// yet.
template <typename T>
Tween Value(std::function<T()> get, std::function<void(T)> set, T end, float duration,
            typename ValueDriver<T>::EndRule endRule = &GivenEnd<T>) {
    return Manager().Add(std::make_unique<ValueDriver<T>>(std::move(get), std::move(set), end, endRule), duration);
}

// Unlike Value, this sets the target itself, so the public shakes need no SetTarget of their own.
template <typename T>
Tween Shake(Transform& transform, ShakeRests::Channel channel, std::function<T()> get, std::function<void(T)> set,
            float duration, ShakeShape shape) {
    // The rest is looked up by object instance id and channel, so shakes of position, rotation and
    // scale on one object use separate keys.
    auto restFor = World::Current().Service<ShakeRests>().For<T>(transform.Owner().InstanceId(), channel);
    return Manager()
        .Add(std::make_unique<ShakeDriver<T>>(std::move(get), std::move(set), std::move(restFor), shape, duration),
             duration)
        .SetTarget(transform.Owner());
}

// The getter and setter of a tween must be given the same space: a start read in world space but
// written back as local would make a child of a moved parent jump.
Vector3 PositionIn(const Transform& t, TweenSpace space) {
    return space == TweenSpace::World ? t.Position() : t.LocalPosition();
}
void PlaceIn(Transform& t, TweenSpace space, Vector3 p) {
    if (space == TweenSpace::World) t.SetPosition(p);
    else t.SetLocalPosition(p);
}
Vector3 AnglesIn(const Transform& t, TweenSpace space) {
    return space == TweenSpace::World ? t.EulerAngles() : t.LocalEulerAngles();
}
void TurnIn(Transform& t, TweenSpace space, Vector3 degrees) {
    if (space == TweenSpace::World) t.SetEulerAngles(degrees);
    else t.SetLocalEulerAngles(degrees);
}

// The member pointer picks the coordinate, so MoveX and MoveY share this code and the start and
// end are plain floats.
Tween MoveAxis(Transform& transform, float Vector3::*axis, float end, float duration, TweenSpace space) {
    Transform* t = &transform;
    return Value<float>([t, space, axis] { return PositionIn(*t, space).*axis; },
                        [t, space, axis](float v) {
                            // Reads the position afresh on each write and replaces one coordinate.
                            // If another tween has moved y from 2 to 4 meanwhile, writing x = 5
                            // gives (5, 4, z); a position captured at the start would put y back
                            // to 2.
                            Vector3 p = PositionIn(*t, space);
                            p.*axis = v;
                            PlaceIn(*t, space, p);
                        },
                        end, duration)
        .SetTarget(transform.Owner());
}

// The signed turn from one angle to another, in (-180, 180].
float AngleBetween(float from, float to) {
    // fmod keeps the sign of its first argument, so the turn is now within (-360, 360) and one
    // correction is enough. From 350 to 10 gives -340, which becomes 20; from 10 to 350 gives 340,
    // which becomes -20.
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180.0f) turn -= 360.0f;
    // The test includes -180 so that a half turn has a single answer: both 0 to 180 and 180 to 0
    // turn by +180.
    if (turn <= -180.0f) turn += 360.0f;
    return turn;
}
// The end may lie outside 0 to 360, and must, for the driver to interpolate the short way: 350
// towards 10 ends at 370, not 10. A relative angle skips the shortening, so 720 stays two full
// turns.
float ShortestAngleEnd(float start, float given, bool relative) {
    return start + (relative ? given : AngleBetween(start, given));
}
// Treats the three angles independently, so each takes its own short way; the combined motion is
// not a single turn about one axis.
Vector3 ShortestEulerEnd(Vector3 start, Vector3 given, bool relative) {
    return {ShortestAngleEnd(start.x, given.x, relative), ShortestAngleEnd(start.y, given.y, relative),
            ShortestAngleEnd(start.z, given.z, relative)};
}

}  // namespace

// The To overloads differ in the value type alone, which selects the ValueDriver that adds and
// scales it. They set no target, so whatever the getter and setter refer to must outlive the
// tween, or the caller must add a suitable target.
Tween To(std::function<float()> get, std::function<void(float)> set, float end, float duration) {
    return Value<float>(std::move(get), std::move(set), end, duration);
}
Tween To(std::function<Vector2()> get, std::function<void(Vector2)> set, Vector2 end, float duration) {
    return Value<Vector2>(std::move(get), std::move(set), end, duration);
}
Tween To(std::function<Vector3()> get, std::function<void(Vector3)> set, Vector3 end, float duration) {
    return Value<Vector3>(std::move(get), std::move(set), end, duration);
}
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return Value<Color>(std::move(get), std::move(set), end, duration);
}

// Writes the whole position on each step, so it overrides a MoveX or MoveY running on the same
// transform instead of combining with it.
Tween Move(Transform& transform, Vector3 end, float duration, TweenSpace space) {
    Transform* t = &transform;
    return Value<Vector3>([t, space] { return PositionIn(*t, space); }, [t, space](Vector3 p) { PlaceIn(*t, space, p); },
                          end, duration)
        .SetTarget(transform.Owner());
}

Tween MoveX(Transform& transform, float x, float duration, TweenSpace space) {
    return MoveAxis(transform, &Vector3::x, x, duration, space);
}

Tween MoveY(Transform& transform, float y, float duration, TweenSpace space) {
    return MoveAxis(transform, &Vector3::y, y, duration, space);
}

Tween Scale(Transform& transform, Vector3 end, float duration) {
    Transform* t = &transform;
    return Value<Vector3>([t] { return t->LocalScale(); }, [t](Vector3 s) { t->SetLocalScale(s); }, end, duration)
        .SetTarget(transform.Owner());
}

// Differs from Move in its end rule, which shortens the turn per angle once the start is known.
// The setter can therefore receive angles such as 370.
Tween Rotate(Transform& transform, Vector3 eulerDegrees, float duration, TweenSpace space) {
    Transform* t = &transform;
    return Value<Vector3>([t, space] { return AnglesIn(*t, space); }, [t, space](Vector3 a) { TurnIn(*t, space, a); },
                          eulerDegrees, duration, &ShortestEulerEnd)
        .SetTarget(transform.Owner());
}

// Tweens one float, so the shortest-way rule applies to z alone.
Tween RotateZ(Transform& transform, float degrees, float duration, TweenSpace space) {
    Transform* t = &transform;
    return Value<float>([t, space] { return AnglesIn(*t, space).z; },
                        [t, space](float z) {
                            // x and y are read again on each write and passed back, leaving z as
                            // the one angle this tween drives.
                            Vector3 angles = AnglesIn(*t, space);
                            angles.z = z;
                            TurnIn(*t, space, angles);
                        },
                        degrees, duration, &ShortestAngleEnd)
        .SetTarget(transform.Owner());
}

// The braces fill ShakeShape by position, here and in the other two shakes, so reordering its
// fields would silently mix up values such as strength and randomness.
Tween ShakePosition(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Shake<Vector3>(transform, ShakeRests::Channel::Position, [t] { return t->LocalPosition(); },
                          [t](Vector3 p) { t->SetLocalPosition(p); }, duration, {strength, vibrato, randomness, fadeOut});
}

// Reads and writes the rotation as a quaternion, unlike Rotate, while the strength stays a
// per-axis vector.
Tween ShakeRotation(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Shake<Quaternion>(transform, ShakeRests::Channel::Rotation, [t] { return t->LocalRotation(); },
                             [t](Quaternion q) { t->SetLocalRotation(q); }, duration,
                             {strength, vibrato, randomness, fadeOut});
}

Tween ShakeScale(Transform& transform, float duration, Vector3 strength, int vibrato, float randomness, bool fadeOut) {
    Transform* t = &transform;
    return Shake<Vector3>(transform, ShakeRests::Channel::Scale, [t] { return t->LocalScale(); },
                          [t](Vector3 s) { t->SetLocalScale(s); }, duration, {strength, vibrato, randomness, fadeOut});
}

// To leaves the tween without a target, so it is added here; that lets KillTarget find the fade.
Tween Fade(Object& target, std::function<float()> getAlpha, std::function<void(float)> setAlpha, float endAlpha,
           float duration) {
    return To(std::move(getAlpha), std::move(setAlpha), endAlpha, duration).SetTarget(target);
}

Tween ColorTo(Object& target, std::function<Color()> get, std::function<void(Color)> set, Color end, float duration) {
    return To(std::move(get), std::move(set), end, duration).SetTarget(target);
}

// A null driver means there is no value to write: the tween just runs for its duration and then
// completes. It has no id or target, so to cancel it through Kill or KillTarget, set one on the
// returned tween.
Tween DelayedCall(float seconds, std::function<void()> fn) {
    return Manager().Add(nullptr, seconds).OnComplete(std::move(fn));
}

int Kill(const std::string& id, bool complete) { return Manager().Kill(id, complete); }

int KillTarget(Object& target, bool complete) { return Manager().KillTarget(target, complete); }

}  // namespace engine::Tweens
