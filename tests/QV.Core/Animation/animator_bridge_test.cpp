/*
 * Steps an animator at chosen frame lengths and counts the actions its bridge fires as the clip
 * passes given frames. The fixture sets up a controller named "Blink" with two looping states,
 * plus event data that ties actions to frames of those states. The bridge matches that data to the
 * running clip, turns the clip's time into a frame number and fires every entry it has passed
 * since its last look. The last test checks the frame arithmetic alone, with no world.
 */
#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Core/Animation/qv_animator_bridge.h"
#include "engine/animation/animator.h"
#include "engine/resources/resources.h"
#include "../root_fixture.h"

namespace QV::Core::testing {
namespace {

// Notes each action it runs.
struct CountingEvents : QVModuleEventsBase {
    CountingEvents() {
        AddAction("Step", [] { Journal().push_back("step"); });
        AddAction("Wrap", [] { Journal().push_back("wrap"); });
        AddAction("Start", [] { Journal().push_back("start"); });
    }
};

AnimationEventContainer At(int frame, const std::string& action) {
    AnimationEventContainer entry;
    entry.Frame = frame;
    entry.Event = QVModuleEvent{"Tests.CountingEvents, Tests", action, "", nullptr};
    return entry;
}

struct BridgeTest : RootFixture {
    engine::Animator* animator = nullptr;

    void SetUp() override {
        RootFixture::SetUp();
        engine::TypeRegistry::Instance().Register<CountingEvents>("Tests", "Tests.CountingEvents");
        auto controller = std::make_shared<engine::AnimatorController>();
        controller->name = "Blink";
        // Pulse has 1.0 * 30 = 30 frames. Empty has 0.01 * 30 = 0.3, which rounds to none.
        controller->states = {{"Pulse", 1.0f, 30.0f, true}, {"Empty", 0.01f, 30.0f, true}};
        AnimationContainer pulse("Blink", "Pulse");
        // Frame numbers run from 0 to 30 inclusive, so these entries sit at the start, the middle
        // and the very end of the loop.
        pulse.AnimationEvents = {At(0, "Start"), At(15, "Step"), At(30, "Wrap")};
        AnimationContainer empty("Blink", "Empty");
        empty.AnimationEvents = {At(0, "Start")};
        auto data = std::make_shared<AnimEventsData>();
        // "Other" comes first and has no entries, so the bridge has to find its animator by name;
        // taking the first one would fire nothing.
        data->Animators = {AnimatorContainer{"Other", {}}, AnimatorContainer{"Blink", {pulse, empty}}};
        engine::Resources::Register<AnimEventsData>("AnimEventsData", data);

        LoadRoot([](QVContextRoot&) {});
        engine::SceneObject& object = world.CreateObject("Blinker");
        animator = object.AddComponent<engine::Animator>();
        animator->SetController(controller);
        object.AddComponent<QVAnimatorBridge>();
        Journal().clear();
    }

    int Count(const std::string& what) const { return static_cast<int>(std::count(Journal().begin(), Journal().end(), what)); }
};

// Adds a frame rate parameter to the bridge fixture, which TEST_P needs.
class FrameRates : public BridgeTest, public ::testing::WithParamInterface<int> {};

TEST_P(FrameRates, EachFrameFiresOncePerLoop) {
    const float dt = 1.0f / static_cast<float>(GetParam());
    // Rounding matters because 1/144 is not exact in a float: a quotient just under 432 would be
    // cut to 431 steps.
    const int frames = static_cast<int>(std::lround(3.0 / dt));  // three loops of the 1 s clip
    for (int i = 0; i < frames; ++i) world.Step(dt);
    EXPECT_EQ(Count("start"), 3) << "frame 0 fires as each loop starts";
    EXPECT_EQ(Count("step"), 3);
    // The bridge runs one step behind the animator, so the end of the third loop may not have been
    // seen when the steps run out. Two is therefore as valid as three.
    EXPECT_GE(Count("wrap"), 2);
    EXPECT_LE(Count("wrap"), 3);
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRates, ::testing::Values(30, 60, 144));

TEST_F(BridgeTest, SkippedFramesStillFire) {
    // The bridge reads the animator before the animator advances, so it sees each step a frame late.
    world.Step(0.01f);  // starts the views and the animator
    world.Step(0.3f);   // the clip is at frame 0, then jumps to 9
    world.Step(0.3f);   // frames 1 to 9 pass
    EXPECT_EQ(Count("step"), 0);
    world.Step(0.3f);   // frames 10 to 18 pass in one update, 15 among them
    EXPECT_EQ(Count("step"), 1);
}

TEST_F(BridgeTest, AClipOfNoFramesFiresNothing) {
    world.Step(0.01f);
    animator->Play("Empty");
    // Drops whatever Pulse fired during the first step, so only Empty can add to the journal.
    Journal().clear();
    // Half a second covers about fifty loops of the 0.01 s clip, yet even its entry at frame 0
    // must stay silent.
    for (int i = 0; i < 30; ++i) world.Step(1.0f / 60.0f);
    EXPECT_TRUE(Journal().empty());
}

TEST(AnimatorBridgeFrames, FrameCountAndFrameAtNormalizedTime) {
    const engine::AnimationClip clip{"Pulse", 1.0f, 30.0f, true};
    EXPECT_EQ(QVAnimatorBridge::ClipFrameCount(clip), 30);
    EXPECT_EQ(QVAnimatorBridge::ClipFrameCount({"Odd", 0.5f, 25.0f, true}), 12) << "12.5 rounds to even";
    // Only the fraction of the loop counts: 1.5 is halfway through the second loop, and 0.5 * 30 =
    // 15.
    EXPECT_EQ(QVAnimatorBridge::FrameAt(1.5f, 30), 15);
    EXPECT_EQ(QVAnimatorBridge::FrameAt(29.6f / 30.0f, 30), 30) << "frame runs from 0 to frames inclusive";
    EXPECT_EQ(AnimationContainer("Blink", "").Hash(), -1);
}

}  // namespace
}  // namespace QV::Core::testing
