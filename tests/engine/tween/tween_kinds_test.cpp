/*
 * Runs one shared test body over a table of tween kinds, then checks traits that a single end
 * value cannot show: the default ease, combined axes, relative ends, rotation direction and shake
 * limits. A table row starts a one-second tween and knows how to check its end; the body steps the
 * world to just before that end, onto it and past it. The table's target hangs under a parent
 * moved to x = 10, so world and local results differ and a mix-up of the two spaces shows.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/scene/scene_object.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::testing {
namespace {

// Plain storage for the getter and setter lambdas in the table. Fade and ColorTo also take it as
// their first argument, which is why it is a component and not a set of loose variables.
struct Probe : Component {
    Vector2 flat;
    Vector3 point;
    Color color;
    float alpha = 1.0f;
    int calls = 0;
};

// KindCase names KindTest in its function signatures, while KindTest needs KindCase complete as
// its parameter type, so one of them has to be declared ahead.
struct KindTest;

// The same fixture instance goes to both functions, so what start changes through it is what
// expectEnd reads.
struct KindCase {
    const char* name;
    std::function<Tween(KindTest&)> start;  // over one second
    std::function<void(KindTest&)> expectEnd;
};

struct KindTest : TweenFixture, ::testing::WithParamInterface<KindCase> {
    // The base fixture is built before these members, so object and world already exist when the
    // initializers use them.
    Probe& probe = *object.AddComponent<Probe>();
    SceneObject& parent = world.CreateObject("Parent");

    KindTest() {
        // With the parent at x = 10 and a local position of {5, 6, 7}, the target starts at world
        // {15, 6, 7}. The position is set after the parenting so that it counts as local to the
        // new parent.
        parent.GetTransform().SetPosition({10, 0, 0});
        transform.SetParent(&parent.GetTransform(), false);
        transform.SetLocalPosition({5, 6, 7});
    }
};

// World positions pass through the parent's transform on the way in and out, so they are compared
// with a tolerance; local ones in the table are compared exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// Euler angles come back in [0, 360); compare them as turns.
void ExpectSameRotation(Quaternion actual, Vector3 expectedDegrees) {
    const Quaternion expected = Quaternion::Euler(expectedDegrees.x, expectedDegrees.y, expectedDegrees.z);
    // A quaternion and its negative describe the same rotation. Their dot product is 1 or -1 for
    // equal turns, hence the absolute value below.
    const float dot = actual.x * expected.x + actual.y * expected.y + actual.z * expected.z + actual.w * expected.w;
    EXPECT_NEAR(std::fabs(dot), 1.0f, 1e-5f);
}

using TweenKindsTest = TweenFixture;

// Exact comparisons in these rows require the last sample to land on the end value itself, with no
// interpolation error left over. The shake rows expect the starting value back instead, since a
// shake has no end of its own. The lambdas hold the fixture by reference, so a tween must not run
// on after its test.
const KindCase kKinds[] = {
    {"ValueFloat", [](KindTest& t) { return t.TweenValue(10.0f, 1.0f).SetEase(Ease::OutQuad); },
     [](KindTest& t) { EXPECT_EQ(t.value, 10.0f); }},
    {"ValueVector2",
     [](KindTest& t) {
         return Tweens::To([&t] { return t.probe.flat; }, [&t](Vector2 v) { t.probe.flat = v; }, Vector2{0.3f, -0.7f}, 1.0f);
     },
     [](KindTest& t) { EXPECT_EQ(t.probe.flat, (Vector2{0.3f, -0.7f})); }},
    {"ValueVector3",
     [](KindTest& t) {
         return Tweens::To([&t] { return t.probe.point; }, [&t](Vector3 v) { t.probe.point = v; }, Vector3{0.1f, 0.2f, 0.3f},
                           1.0f);
     },
     [](KindTest& t) { EXPECT_EQ(t.probe.point, (Vector3{0.1f, 0.2f, 0.3f})); }},
    {"ValueColor",
     [](KindTest& t) {
         return Tweens::To([&t] { return t.probe.color; }, [&t](Color c) { t.probe.color = c; }, Color{0.9f, 0.1f, 0.7f, 0.3f},
                           1.0f);
     },
     [](KindTest& t) { EXPECT_EQ(t.probe.color, (Color{0.9f, 0.1f, 0.7f, 0.3f})); }},
    {"MoveWorld", [](KindTest& t) { return Tweens::Move(t.transform, {1, 2, 3}, 1.0f); },
     [](KindTest& t) { ExpectNear(t.transform.Position(), {1, 2, 3}); }},
    {"MoveLocal", [](KindTest& t) { return Tweens::Move(t.transform, {1, 2, 3}, 1.0f, TweenSpace::Local); },
     [](KindTest& t) {
         EXPECT_EQ(t.transform.LocalPosition(), (Vector3{1, 2, 3}));
         // The parent adds its 10 on x: local {1, 2, 3} is world {11, 2, 3}.
         ExpectNear(t.transform.Position(), {11, 2, 3});
     }},
    {"MoveX", [](KindTest& t) { return Tweens::MoveX(t.transform, 20.0f, 1.0f); },
     [](KindTest& t) { ExpectNear(t.transform.Position(), {20, 6, 7}); }},
    {"MoveYLocal", [](KindTest& t) { return Tweens::MoveY(t.transform, -1.5f, 1.0f, TweenSpace::Local); },
     [](KindTest& t) { EXPECT_EQ(t.transform.LocalPosition(), (Vector3{5, -1.5f, 7})); }},
    {"Scale", [](KindTest& t) { return Tweens::Scale(t.transform, {2, 3, 4}, 1.0f); },
     [](KindTest& t) { EXPECT_EQ(t.transform.LocalScale(), (Vector3{2, 3, 4})); }},
    {"Rotate", [](KindTest& t) { return Tweens::Rotate(t.transform, {30, 40, 50}, 1.0f); },
     [](KindTest& t) { ExpectSameRotation(t.transform.Rotation(), {30, 40, 50}); }},
    {"RotateZLocal", [](KindTest& t) { return Tweens::RotateZ(t.transform, 270.0f, 1.0f, TweenSpace::Local); },
     [](KindTest& t) { ExpectSameRotation(t.transform.LocalRotation(), {0, 0, 270}); }},
    {"ShakePosition", [](KindTest& t) { return Tweens::ShakePosition(t.transform, 1.0f, {1, 1, 0}); },
     [](KindTest& t) { EXPECT_EQ(t.transform.LocalPosition(), (Vector3{5, 6, 7})); }},
    {"ShakeRotation",
     [](KindTest& t) {
         // A start other than zero shows that the shake returns to where it began and does not
         // merely reset the rotation.
         t.transform.SetLocalEulerAngles({0, 0, 30});
         return Tweens::ShakeRotation(t.transform, 1.0f, {0, 0, 45});
     },
     [](KindTest& t) { EXPECT_EQ(t.transform.LocalRotation(), Quaternion::Euler(0, 0, 30)); }},
    {"ShakeScale", [](KindTest& t) { return Tweens::ShakeScale(t.transform, 1.0f, {0.5f, 0.5f, 0.5f}); },
     [](KindTest& t) { EXPECT_EQ(t.transform.LocalScale(), Vector3::One()); }},
    {"Fade",
     [](KindTest& t) {
         return Tweens::Fade(t.probe, [&t] { return t.probe.alpha; }, [&t](float a) { t.probe.alpha = a; }, 0.2f, 1.0f);
     },
     [](KindTest& t) { EXPECT_EQ(t.probe.alpha, 0.2f); }},
    {"ColorTo",
     [](KindTest& t) {
         return Tweens::ColorTo(t.probe, [&t] { return t.probe.color; }, [&t](Color c) { t.probe.color = c; },
                                Color{0.2f, 0.4f, 0.6f, 0.8f}, 1.0f);
     },
     [](KindTest& t) { EXPECT_EQ(t.probe.color, (Color{0.2f, 0.4f, 0.6f, 0.8f})); }},
    {"DelayedCall", [](KindTest& t) { return Tweens::DelayedCall(1.0f, [&t] { ++t.probe.calls; }); },
     [](KindTest& t) { EXPECT_EQ(t.probe.calls, 1); }},
};

// Quarter seconds are exact in binary, so the fourth step lands on 1.0 precisely and the tween
// ends on that frame, not one later.
TEST_P(KindTest, ReachesItsEndValueWhenItsTimeIsUp) {
    Tween tween = GetParam().start(*this);
    Steps(3);
    EXPECT_TRUE(tween.IsActive()) << "three quarters of a second into a one-second tween";
    // This matters for the DelayedCall row, whose callback must not run early; the other rows
    // leave the counter at 0.
    EXPECT_EQ(probe.calls, 0);
    Steps(1);
    EXPECT_FALSE(tween.IsActive());
    GetParam().expectEnd(*this);
    // Two frames past the end must change nothing: the value stays put and a delayed call is not
    // made a second time.
    Steps(2);
    GetParam().expectEnd(*this);
}

// The row name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKind, KindTest, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<KindCase>& info) { return std::string(info.param.name); });

// Calls Tweens::To directly because TweenValue would set a linear ease. Halfway through, OutQuad
// gives 1 - (1 - 0.5)² = 0.75, where linear would give 0.5.
TEST_F(TweenKindsTest, OutQuadIsTheDefaultEase) {
    Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.0f, 1.0f);
    Steps(2);
    EXPECT_FLOAT_EQ(value, 0.75f);
}

// MoveY ends after two frames and MoveX runs for two more. If MoveX wrote the whole position from
// its own start, the finished y of -2 would be lost.
TEST_F(TweenKindsTest, MoveXAndMoveYOnOneTransformCombine) {
    Tweens::MoveX(transform, 4.0f, 1.0f);
    Tweens::MoveY(transform, -2.0f, 0.5f);
    Steps(4);
    EXPECT_EQ(transform.Position(), (Vector3{4, -2, 0}));
}

// The float ends at 2 + 3 = 5 and the position at {1, 1, 1} + {0, 2, 0}. Both starts are set
// before the first step.
TEST_F(TweenKindsTest, RelativeEndsAreOffsetsFromTheStart) {
    value = 2.0f;
    TweenValue(3.0f, 0.5f).SetRelative();
    transform.SetPosition({1, 1, 1});
    Tweens::Move(transform, {0, 2, 0}, 0.5f).SetRelative();
    Steps(2);
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(transform.Position(), (Vector3{1, 3, 1}));
}

TEST_F(TweenKindsTest, RotationsTakeTheShortWayUnlessRelative) {
    transform.SetEulerAngles({0, 0, 350});
    // The short way is +40 degrees, so halfway is 370, which reads as 10. The long way of -320
    // would read 190.
    Tweens::RotateZ(transform, 30.0f, 1.0f).SetEase(Ease::Linear);
    Steps(2);
    EXPECT_NEAR(transform.EulerAngles().z, 10.0f, 1e-3f) << "350 to 30 goes up through 0, not down through 180";

    SceneObject& spinner = world.CreateObject("Spinner");
    // A full turn ends in the orientation it started from, so a shortest-path blend would not move
    // at all. Reading 180 at half time proves the turn is really made.
    Tweens::Rotate(spinner.GetTransform(), {0, 0, 360}, 1.0f).SetRelative().SetEase(Ease::Linear);
    Steps(2);
    EXPECT_NEAR(spinner.GetTransform().EulerAngles().z, 180.0f, 1e-3f) << "a relative 360 is a whole turn";
}

TEST_F(TweenKindsTest, ShakeSwingsOnItsAxesWithinItsStrength) {
    transform.SetPosition({3, 3, 3});
    const Vector3 strength{0.5f, 2.0f, 0.0f};
    float widestX = 0.0f;
    float widestY = 0.0f;
    bool leftThePlane = false;
    Tweens::ShakePosition(transform, 1.0f, strength).SetEase(Ease::Linear).OnUpdate([&] {
        const Vector3 offset = transform.Position() - Vector3{3, 3, 3};
        widestX = std::max(widestX, std::fabs(offset.x));
        widestY = std::max(widestY, std::fabs(offset.y));
        leftThePlane = leftThePlane || offset.z != 0.0f;
    });
    // Steps of 1/32 add up to exactly one second, giving many samples of the swing and still
    // ending on the last frame, where the position must be exactly the start again.
    Steps(32, 1.0f / 32.0f);
    EXPECT_GT(widestX + widestY, 0.5f) << "it shook";
    EXPECT_LE(widestX, strength.x + 1e-5f);
    EXPECT_LE(widestY, strength.y + 1e-5f);
    EXPECT_FALSE(leftThePlane) << "an axis of strength 0 stays still";
    EXPECT_EQ(transform.Position(), (Vector3{3, 3, 3}));
}

}  // namespace
}  // namespace engine::testing
