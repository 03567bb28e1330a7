/*
 * Drives a World through scene loads, activation changes and frame steps, and compares the life
 * calls that LifeRecorder components write to a shared Journal as "label.Call" strings. Exact
 * journal comparisons pin both the order and the absence of further calls. The later tests leave
 * the journal aside: one counts how often a frame hook owned by a world service runs, the other
 * checks which receivers on an object hear a message.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/capturing_log_sink.h"
#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "life_recorder.h"

namespace engine {
namespace {

using testing::CallsOf;
using testing::Journal;
using testing::LifeRecorder;

// Fails in each frame's Update, so that a test can see what the rest of the frame does after an
// exception.
class Thrower : public Component {
protected:
    void Update() override { throw std::runtime_error("update failed"); }
};

// Order -100 puts root ahead of a in each phase although a is created first.
TEST(Lifecycle, SceneLoadWakesAllThenEnablesAllThenStartsBeforeFirstUpdateInExecutionOrder) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    world.Scenes().Register("Main", "Scenes/Main", [&](Scene&) {
        auto& a = world.CreateObject("A");
        a.AddComponent<LifeRecorder>(journal, "a");
        auto& root = world.CreateObject("ROOT");
        root.AddComponent<LifeRecorder>(journal, "root", -100);
        auto& hidden = world.CreateObject("Hidden");
        // Switched off before its component is added, so the recorder has no active moment in
        // which it could wake.
        hidden.SetActive(false);
        hidden.AddComponent<LifeRecorder>(journal, "hidden");
        EXPECT_TRUE(journal.empty()) << "no life call may run while the scene is being built";
    });
    world.Scenes().LoadScene("Main");
    // The phases are not interleaved per component: root.OnEnable waits until a has woken too.
    // Start is absent because it belongs to the first frame, and hidden has written nothing.
    EXPECT_EQ(journal, (Journal{"root.Awake", "a.Awake", "root.OnEnable", "a.OnEnable"}));
    journal.clear();
    world.Step(0.016f);
    EXPECT_EQ(journal, (Journal{"root.Start", "a.Start", "root.Update", "a.Update", "root.LateUpdate", "a.LateUpdate"}));
}

TEST(Lifecycle, InactiveObjectWakesAndStartsAtFirstActivation) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto& object = world.CreateObject("X");
    object.SetActive(false);
    object.AddComponent<LifeRecorder>(journal, "x");
    world.Step(0.016f);
    EXPECT_TRUE(journal.empty());
    object.SetActive(true);
    world.Step(0.016f);
    // No step follows, so OnDisable has to run inside this call to appear in the journal.
    object.SetActive(false);
    EXPECT_EQ(journal, (Journal{"x.Awake", "x.OnEnable", "x.Start", "x.Update", "x.LateUpdate", "x.OnDisable"}));
}

TEST(Lifecycle, DisabledComponentWakesButStartsOnlyWhenEnabled) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto& object = world.CreateObject("X");
    // Life calls are held back until the build lambda returns. The component is therefore already
    // disabled when they run, and OnEnable is skipped while Awake is not.
    world.Build([&] { object.AddComponent<LifeRecorder>(journal, "x")->SetEnabled(false); });
    world.Step(0.016f);
    EXPECT_EQ(journal, (Journal{"x.Awake"}));
    object.GetComponent<LifeRecorder>()->SetEnabled(true);
    world.Step(0.016f);
    // CallsOf strips the label, so "x.Awake" becomes "Awake". The single Awake shows that enabling
    // the component later does not wake it a second time.
    EXPECT_EQ(CallsOf(journal, "x"), (Journal{"Awake", "OnEnable", "Start", "Update", "LateUpdate"}));
}

TEST(Lifecycle, ExceptionInACallIsLoggedAndTheFrameGoesOn) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    ScopedLogCapture log;
    auto& object = world.CreateObject("Faulty");
    object.AddComponent<Thrower>();
    world.CreateObject("Fine").AddComponent<LifeRecorder>(journal, "fine");
    world.Step(0.016f);
    EXPECT_TRUE(log->Contains("update failed", LogLevel::Exception));
    // The log entry carries the object whose component threw, which lets a reader of the log find
    // the culprit.
    EXPECT_EQ(log->Entries().front().context, &object);
    // Fine was created after Faulty, and its last call in the same frame is still LateUpdate, so
    // the exception cut off neither the Update pass nor the passes after it.
    EXPECT_EQ(CallsOf(journal, "fine").back(), "LateUpdate");
}

TEST(Lifecycle, FixedStepsFollowScaledTimeByAccumulator) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    world.CreateObject("X").AddComponent<LifeRecorder>(journal, "x")->recordFixedUpdate = true;
    auto fixedCount = [&] {
        // The same journal also receives Update and LateUpdate entries, so its size would not give
        // the number of fixed steps.
        return std::count(journal.begin(), journal.end(), std::string("x.FixedUpdate"));
    };
    world.Step(0.0f);  // starts the component
    world.Step(0.05f);
    EXPECT_EQ(fixedCount(), 2);  // 0.05 s holds two steps of 0.02 s, 0.01 s carries over
    // The 0.01 s carried over plus this 0.01 s fill one more step of 0.02 s.
    world.Step(0.01f);
    EXPECT_EQ(fixedCount(), 3);
    // At scale 0 a whole second adds nothing to the fixed-step accumulator, while unscaled time
    // still grows: 0 + 0.05 + 0.01 + 1.0 = 1.06 s. The frame is counted as well.
    Time::SetTimeScale(0.0f);
    world.Step(1.0f);
    EXPECT_EQ(fixedCount(), 3);
    EXPECT_FLOAT_EQ(Time::UnscaledTime(), 1.06f);
    EXPECT_EQ(Time::FrameCount(), 4u);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// The hook captures this, so the service must stay at one address for as long as the hook is
// registered.
struct CountingService {
    explicit CountingService(World& world) : hook(world.AddHook(FrameStage::Tweens, [this] { ++steps; })) {}
    // Kept so that the hook can be taken out again with RemoveHook.
    World::HookId hook;
    int steps = 0;
};

// FindService only looks and gives null before the first use, whereas Service builds the object
// with the world as its constructor argument and returns that same object afterwards.
TEST(WorldServices, AreMadeOnceAndTheirHooksRunEachFrame) {
    World world;
    EXPECT_EQ(world.FindService<CountingService>(), nullptr);
    auto& service = world.Service<CountingService>();
    EXPECT_EQ(&world.Service<CountingService>(), &service);
    world.Step(0.01f);
    world.Step(0.01f);
    EXPECT_EQ(service.steps, 2);
    world.RemoveHook(service.hook);
    world.Step(0.01f);
    EXPECT_EQ(service.steps, 2);
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

struct Listener : Component, MessageReceiver {
    std::vector<std::string> heard;
    // Copies the name, because a string_view may point at text that is gone after the call.
    void OnMessage(std::string_view name) override { heard.emplace_back(name); }
};

struct ValueListener : Component, ValueMessageReceiver {
    std::vector<std::string> heard;
    void OnMessage(std::string_view name, const std::any& value) override {
        // any_cast throws std::bad_any_cast unless the value holds exactly a std::string. Senders
        // must wrap the text in one, since a bare literal would be stored as a const char*.
        heard.push_back(std::string(name) + " " + std::any_cast<std::string>(value));
    }
};

TEST(Messages, ReachEveryEnabledReceiverOfTheObjectAndNeedNone) {
    World world;
    SceneObject& object = world.CreateObject("Song");
    object.SendMessage("OnEndOfSong");  // nobody listens: nothing happens
    auto* first = object.AddComponent<Listener>();
    auto* second = object.AddComponent<Listener>();
    second->SetEnabled(false);
    object.SendMessage("OnReadyToPlay");
    EXPECT_EQ(first->heard, (std::vector<std::string>{"OnReadyToPlay"}));
    EXPECT_TRUE(second->heard.empty());

    // A message with a value reaches the receivers of values only.
    auto* third = object.AddComponent<ValueListener>();
    object.SendMessage("OnFileSelected", std::any(std::string("/music/a.ogg")));
    EXPECT_EQ(third->heard, (std::vector<std::string>{"OnFileSelected /music/a.ogg"}));
    // Still the one entry from OnReadyToPlay: the message with a value did not fall back to the
    // receiver without one.
    EXPECT_EQ(first->heard.size(), 1u);
}

}  // namespace
}  // namespace engine
