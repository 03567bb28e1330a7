/*
 * Shakes a transform and checks that it comes back to the value it was shaken from, however the
 * shake ends. Each RestCase is a small script that a single parameterized test plays on the
 * fixture; the fixture also notes whether the transform was ever seen away from its rest. The last
 * test covers the opposite need: a rest left by an ended shake must not be reused.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

#include "engine/core/random.h"
#include "tests/engine/tween/tween_fixture.h"

namespace engine::testing {
namespace {

const Vector3 kStrength{0, 0, 45};

// For unit quaternions the dot product is the cosine of half the angle between them, and fabs
// makes q and -q equal, as they are the same rotation. The threshold accepts turns up to about
// half a degree apart.
bool SameTurn(Quaternion a, Quaternion b) {
    return std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w) > 1.0f - 1e-5f;
}

// Declared early because RestCase takes the fixture by reference while the fixture derives from a
// template over RestCase.
struct ShakeRestTest;

struct RestCase {
    const char* name;
    // Shakes the transform (tilted to its rest beforehand) in some way and steps until every
    // shake has ended.
    std::function<void(ShakeRestTest&)> play;
};

// GoogleTest finds this by overload and prints the case's name in place of its raw bytes.
void PrintTo(const RestCase& c, std::ostream* out) { *out << c.name; }

struct ShakeRestTest : TweenFixture, ::testing::WithParamInterface<RestCase> {
    // Not the identity, so a shake that merely resets the rotation fails.
    const Quaternion rest = Quaternion::Euler(0, 0, 30);
    bool tilted = false;  // the shake was seen away from the rest

    Tween Shake() { return Tweens::ShakeRotation(transform, 1.0f, kStrength); }
    void StepsWatching(int frames) {
        for (int i = 0; i < frames; ++i) {
            // One frame at a time, since after a longer run the shake could be over and its tilt
            // missed.
            Steps(1);
            tilted = tilted || !SameTurn(transform.LocalRotation(), rest);
        }
    }
};

const RestCase kCases[] = {
    {"Completes",
     [](ShakeRestTest& t) {
         t.Shake();
         t.StepsWatching(5);
     }},
    {"KilledPartWay",
     [](ShakeRestTest& t) {
         Tween shake = t.Shake();
         t.StepsWatching(2);
         shake.Kill();
         EXPECT_TRUE(SameTurn(t.transform.LocalRotation(), t.rest)) << "back at once, not a frame later";
     }},
    {"RestartedPartWaySeveralTimes",  // as a button does: kill the running shake, start a new one
     [](ShakeRestTest& t) {
         Tween shake = t.Shake();
         // Each kill must restore the rest before the next shake reads it; otherwise every round
         // would take a tilted rotation as its rest and the error would add up.
         for (int i = 0; i < 4; ++i) {
             t.StepsWatching(1);
             shake.Kill();
             shake = t.Shake();
         }
         t.StepsWatching(5);
     }},
    {"StartedOverARunningOne",  // no kill: the second shakes around the first one's rest
     [](ShakeRestTest& t) {
         Tween first = t.Shake();
         t.StepsWatching(1);
         // Begins while the transform is tilted, so taking the current rotation as the rest would
         // leave it tilted at the end.
         t.Shake();
         t.StepsWatching(1);
         first.Kill();
         t.StepsWatching(5);
     }},
};

TEST_P(ShakeRestTest, TheTransformEndsAtTheRotationItWasShakenFrom) {
    // A fixed seed makes the shakes the same in each run.
    Random::InitState(7);
    transform.SetLocalRotation(rest);
    GetParam().play(*this);
    EXPECT_TRUE(tilted) << "it shook";
    EXPECT_TRUE(SameTurn(transform.LocalRotation(), rest));
    // Two further frames would reveal a leftover tween that still writes.
    Steps(2);
    EXPECT_TRUE(SameTurn(transform.LocalRotation(), rest)) << "and stays there";
}

INSTANTIATE_TEST_SUITE_P(Shakes, ShakeRestTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RestCase>& info) { return std::string(info.param.name); });

using ShakeSequenceTest = TweenFixture;

TEST_F(ShakeSequenceTest, AShakeStartedAfterAnotherEndedRestsWhereItFindsTheValue) {
    transform.SetLocalPosition({1, 2, 3});
    Tweens::ShakePosition(transform, 0.5f, {1, 1, 0});
    // A step is 0.25 s, so the 0.5 s shake has ended before the transform is moved.
    Steps(3);
    transform.SetLocalPosition({4, 4, 4});  // moved on purpose between shakes
    Tween again = Tweens::ShakePosition(transform, 1.0f, {1, 1, 0});
    Steps(1);
    again.Kill();
    EXPECT_EQ(transform.LocalPosition(), (Vector3{4, 4, 4}));
}

}  // namespace
}  // namespace engine::testing
