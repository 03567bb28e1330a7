/*
 * Lets a bouncing ball run under a LocalTimeScale and a MotionRecorder2D, then changes the scale
 * to rewind, stop or resume it. RecordedBall keeps its own list of positions and velocities per
 * step, and the tests compare the recorder's results with that list. A physics step lasts 0.02 s,
 * so 50 steps make one second. The last test exercises the snapshot buffer, MotionHistory, without
 * any physics.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/timecontrol/local_time_scale.h"
#include "engine/timecontrol/motion_recorder_2d.h"
#include "../physics/physics_scene.h"

namespace engine {
namespace {

using testing::PhysicsScene;

// The pointers refer to objects that belong to the scene member, so they are valid just as long as
// this struct.
struct RecordedBall {
    PhysicsScene scene;
    Rigidbody2D* body = nullptr;
    LocalTimeScale* time = nullptr;
    MotionRecorder2D* recorder = nullptr;
    std::vector<Vector2> positions;   // after each step
    std::vector<Vector2> velocities;

    explicit RecordedBall(float recordSeconds = 5.0f, Vector2 velocity = {7.0f, 4.5f}) {
        const PhysicsMaterial2D bouncy{0.0f, 1.0f};
        scene.world.Build([&] {
            scene.Walls(5.625f, 10.0f, bouncy);
            body = &scene.Ball("Ball", {0.3f, -0.7f}, velocity, 0.5f, bouncy);
            time = body->GetSceneObject().AddComponent<LocalTimeScale>();
            recorder = body->GetSceneObject().AddComponent<MotionRecorder2D>();
            // Set inside the build, before any life call of the recorder can run and read it.
            recorder->recordSeconds = recordSeconds;
        });
    }
    // Index i holds the state after step i + 1, so positions[99] is the state after 100 steps.
    // Steps taken directly on the scene are left out of the lists.
    void Run(int steps) {
        for (int i = 0; i < steps; ++i) {
            scene.Steps(1);
            positions.push_back(body->Position());
            velocities.push_back(body->Velocity());
        }
    }
};

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << what;
    EXPECT_NEAR(actual.y, expected.y, tolerance) << what;
}

// The 150 steps record 3 s. Fifty steps at scale -1 go back 1 s, to the state after step 100.
TEST(MotionRecorder2D, RewindsToWhereTheBodyWasOneSecondAgoAndResumesWithTheRecordedVelocity) {
    RecordedBall ball;
    ball.Run(150);
    const Vector2 then = ball.positions[99];  // 1 s before the end
    const Vector2 velocityThen = ball.velocities[99];

    ball.time->SetTimeScale(-1.0f);
    ball.scene.Steps(50);
    EXPECT_TRUE(ball.recorder->IsRewinding());
    EXPECT_EQ(ball.body->BodyType(), RigidbodyType2D::Kinematic);
    ExpectNear(ball.body->Position(), then, 1e-3f, "back where it was");
    ExpectNear(ball.recorder->Velocity(), velocityThen, 1e-3f, "the recorded velocity where it stands");

    ball.time->SetTimeScale(1.0f);
    ball.scene.Steps(50);
    EXPECT_FALSE(ball.recorder->IsRewinding());
    EXPECT_EQ(ball.body->BodyType(), RigidbodyType2D::Dynamic);
    // The tolerance is wider than for the rewind, because this stretch is simulated again and not
    // read back from snapshots.
    ExpectNear(ball.body->Position(), ball.positions[149], 1e-2f, "it retraces its path from there");
    // 3 s recorded, 1 s taken back and 1 s added again make 3 s; keeping the rewound part would
    // give 4 s.
    EXPECT_NEAR(ball.recorder->RecordedSeconds(), 3.0f, 1e-3f) << "the rewound second was recorded anew, not kept twice";
}

// With 1 s kept, the oldest of 150 states is the one 50 steps back. Forty steps at scale -2 ask
// for 1.6 s, so the ball reaches that state and waits there.
TEST(MotionRecorder2D, RewindHoldsAtTheOldestSnapshot) {
    RecordedBall ball(1.0f);
    ball.Run(150);
    EXPECT_NEAR(ball.recorder->RecordedSeconds(), 1.0f, 1e-3f) << "one second kept";
    ball.time->SetTimeScale(-2.0f);
    ball.scene.Steps(40);  // 1.6 s of local time backwards
    ExpectNear(ball.body->Position(), ball.positions[99], 1e-3f, "the oldest state");
}

// The recorder speaks in local velocity and the body in real velocity: 2 at scale 0.5 moves at 1,
// and 3 written there moves at 1.5. At scale 0 the real velocity no longer tells the local one, so
// the recorder has to remember it; -4 written then becomes -8 at scale 2.
TEST(MotionRecorder2D, TheLocalVelocityFollowsTheScaleAndIsKeptWhileItIsZero) {
    RecordedBall ball(5.0f, {2.0f, 0.0f});
    ball.Run(1);
    ball.time->SetTimeScale(0.5f);
    ball.Run(1);
    EXPECT_NEAR(ball.body->Velocity().x, 1.0f, 1e-5f) << "real = local x scale";
    EXPECT_NEAR(ball.recorder->Velocity().x, 2.0f, 1e-5f);
    ball.recorder->SetVelocity({3.0f, 0.0f});
    EXPECT_NEAR(ball.body->Velocity().x, 1.5f, 1e-5f);

    ball.time->SetTimeScale(0.0f);
    ball.Run(10);
    const Vector2 stopped = ball.body->Position();
    ball.Run(10);
    EXPECT_EQ(ball.body->Position(), stopped) << "at scale 0 the body stands";
    EXPECT_NEAR(ball.recorder->Velocity().x, 3.0f, 1e-5f);
    ball.recorder->SetVelocity({-4.0f, 0.0f});
    ball.time->SetTimeScale(2.0f);
    ball.Run(1);
    EXPECT_NEAR(ball.body->Velocity().x, -8.0f, 1e-4f) << "it goes on with the velocity written while it stood";
}

TEST(MotionRecorder2D, ResetWhileRewindingResumesFromWhereTheBodyIs) {
    RecordedBall ball;
    ball.Run(100);
    ball.time->SetTimeScale(-1.0f);
    ball.scene.Steps(20);
    const Vector2 rewound = ball.body->Position();
    ball.time->SetTimeScale(1.0f);
    // Called while the body is still kinematic from the rewind, so the next step must make it
    // dynamic without any history to resume from.
    ball.recorder->Reset();
    ball.scene.Steps(1);
    EXPECT_EQ(ball.body->BodyType(), RigidbodyType2D::Dynamic);
    // At the launch speed of about 8.3 one step covers about 0.17, so 0.2 allows normal motion but
    // no leap to another recorded place.
    EXPECT_LT(Vector2::Distance(ball.body->Position(), rewound), 0.2f) << "no jump";
    EXPECT_NEAR(ball.recorder->RecordedSeconds(), 0.02f, 1e-4f) << "recording starts again";
}

TEST(MotionHistory, KeepsTheNewestAndInterpolatesBetweenSnapshots) {
    MotionHistory history(3);
    // Five snapshots go into room for three, leaving times 2, 3 and 4. Position x is twice the
    // time and rotation ten times it, so a sample at 2.5 gives x = 5.
    for (int i = 0; i < 5; ++i) history.Record({i * 1.0f, {i * 2.0f, 0}, i * 10.0f, {1, 0}, 0});
    EXPECT_EQ(history.Size(), 3u);
    EXPECT_FLOAT_EQ(history.Oldest().time, 2.0f);
    EXPECT_FLOAT_EQ(history.Sample(2.5f).position.x, 5.0f);
    EXPECT_FLOAT_EQ(history.Sample(3.75f).rotation, 37.5f);
    EXPECT_FLOAT_EQ(history.Sample(0.0f).position.x, 4.0f) << "held at the oldest";
    EXPECT_FLOAT_EQ(history.Sample(9.0f).position.x, 8.0f) << "held at the newest";
    // The cut falls between two snapshots: those at 3 and 4 go, and an interpolated one at 2.5
    // becomes the newest, leaving two.
    history.TruncateAfter(2.5f);
    EXPECT_EQ(history.Size(), 2u);
    EXPECT_FLOAT_EQ(history.Newest().time, 2.5f);
    EXPECT_FLOAT_EQ(history.Newest().position.x, 5.0f);
}

}  // namespace
}  // namespace engine
