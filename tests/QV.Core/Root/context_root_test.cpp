/*
 * Starts a QVContextRoot in a test world and checks what it leaves behind: bindings, the
 * initialization script, frame pacing, debug objects, its helper object and the log. LoadRoot
 * takes a callback that configures the root. The binding set-ups have run when it returns, while
 * the script and the closing log line wait for the first world.Step. Tests therefore configure in
 * the callback, step once, and then look at Journal(), the log or the application settings.
 */
#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Errors/null_reference_error.h"
#include "QV.Core/Root/qv_mono_helper.h"
#include "engine/core/application.h"
#include "../root_fixture.h"

namespace QV::Core::testing {
namespace {

using engine::LogLevel;

TEST_F(RootFixture, StartUpRunsSetUpsInOrderThenTheScriptWithTheTwoLines) {
    LoadRoot([](QVContextRoot& r) {
        r.BindingsSetup = {QVBindingSetupContainer("Tests.GreetingSetup"), QVBindingSetupContainer("Tests.SecondSetup")};
        r.initializationScript = QVScriptAsset("Tests.RecordingInitialization");
    });
    EXPECT_EQ(Journal(), (std::vector<std::string>{"GreetingSetup", "SecondSetup"}));
    EXPECT_TRUE(log->Contains("[QV] - [Core] - Setup Bindings", LogLevel::Info));
    EXPECT_FALSE(log->Contains("[QV] - [Core] - Initialization Done"));

    // The first step is what runs the script. The checks before it prove that loading alone does
    // not finish the initialization.
    world.Step(0.016f);
    EXPECT_EQ(Journal().back(), "Initialize debug hello") << "the script is injected before it initializes";
    EXPECT_LT(log->IndexOf("[QV] - [Core] - Setup Bindings"), log->IndexOf("[QV] - [Core] - Initialization Done"));
    EXPECT_TRUE(root->Container().HasBinding<IQVInitializationSetup>());

    EXPECT_EQ(root->Container().Extensions(),
              (std::vector<std::string>{engine::kCommandDispatchExtension, engine::kEngineObjectBindingExtension}));
    // The helper is searched by name among the children of the root's transform, so both its name
    // and its parent are fixed here.
    engine::Transform* helper = root->GetTransform().Find("[QV] Mono Helper");
    ASSERT_NE(helper, nullptr);
    EXPECT_NE(helper->Owner().GetComponent<QVMonoHelper>(), nullptr);
    EXPECT_EQ(world.Scenes().ActiveScene(), world.Scenes().GetSceneAt(0));
}

// The first three records are unusable in different ways: an unknown type, a type that is no
// set-up, and an empty name. None of them stops the loop, so the valid fourth record still runs.
TEST_F(RootFixture, RecordsNamingNoTypeOrNoSetUpAreSkippedSilently) {
    LoadRoot([](QVContextRoot& r) {
        r.BindingsSetup = {QVBindingSetupContainer("Tests.Missing"), QVBindingSetupContainer("Tests.NotASetup"),
                           QVBindingSetupContainer(""), QVBindingSetupContainer("Tests.SecondSetup")};
    });
    EXPECT_EQ(Journal(), (std::vector<std::string>{"SecondSetup"}));
    EXPECT_FALSE(log->Contains("Missing"));
}

TEST_F(RootFixture, EmptyConfigurationStillCreatesTheContainerAndLogsBothLines) {
    LoadRoot([](QVContextRoot&) {});
    world.Step(0.016f);
    EXPECT_TRUE(log->Contains("[QV] - [Core] - Setup Bindings"));
    EXPECT_TRUE(log->Contains("[QV] - [Core] - Initialization Done"));
    // The binding exists only when a script was configured; code that resolves it has to allow for
    // its absence.
    EXPECT_FALSE(root->Container().HasBinding<IQVInitializationSetup>());
}

// Unlike an unfit set-up record, an unfit script is an error. The exception does not leave
// world.Step but appears as a log entry, and the closing line is not reached.
TEST_F(RootFixture, AScriptThatIsNoInitializationSetupRaisesAndInitializationIsNotDone) {
    LoadRoot([](QVContextRoot& r) { r.initializationScript = QVScriptAsset("Tests.NotASetup"); });
    world.Step(0.016f);
    // The text of std::bad_cast depends on the standard library, so either wording is accepted.
    EXPECT_TRUE(log->Contains("bad_cast", LogLevel::Exception) || log->Contains("cast", LogLevel::Exception));
    EXPECT_FALSE(log->Contains("[QV] - [Core] - Initialization Done"));
}

TEST_F(RootFixture, WithoutDebugOnlyWarningsErrorsAndExceptionsAreLogged) {
    LoadRoot([](QVContextRoot& r) { r.IsDebug = false; });
    world.Step(0.016f);
    // The start-up lines obey the same filter as direct calls to Log and LogFormat, so a whole
    // start leaves the log empty.
    EXPECT_TRUE(log->Entries().empty());
    QVDebug::Log("quiet");
    QVDebug::LogFormat("quiet {0}", 1);
    EXPECT_TRUE(log->Entries().empty());
    QVDebug::LogWarning("heard");
    QVDebug::LogErrorFormat("heard {0}", 2);
    QVDebug::LogException(std::runtime_error("heard"));
    EXPECT_TRUE(log->Contains("heard", engine::LogLevel::Warning));
    EXPECT_TRUE(log->Contains("heard 2", engine::LogLevel::Error));
    EXPECT_TRUE(log->Contains("heard", engine::LogLevel::Exception));
}

// Uses no RootFixture, because the world must hold no root. Reading the debug flag may only look
// for one; QVContextRoot::Instance() would create it and so change the scene as a side effect of
// logging.
TEST(QVDebugFlag, AskingInAWorldWithoutARootBuildsNone) {
    engine::World world;
    engine::Scene& scene = world.Scenes().CreateScene("Empty");
    EXPECT_FALSE(QVDebug::IsDebug());
    QVDebug::LogWarning("no root here");
    EXPECT_TRUE(scene.RootObjects().empty());
    EXPECT_EQ(world.FindObjectOfType<QVContextRoot>(true), nullptr);
}

struct PacingCase {
    VSyncSettings vSync;
    SleepTimeoutSettings sleep;
    int expectedVSync;
    int expectedFrameRate;
    int expectedSleep;
};

// RootFixture already is a gtest fixture, so only the parameter interface is added. TestWithParam
// would bring in a second testing::Test base.
class FramePacing : public RootFixture, public ::testing::WithParamInterface<PacingCase> {};

TEST_P(FramePacing, VSyncWinsOverTheTargetFrameRateAndSleepMapsToEngineValues) {
    const PacingCase c = GetParam();
    // These two values differ from the 30 and 45 configured below, so finding one of them
    // afterwards proves that the root left that setting alone.
    engine::Application::SetTargetFrameRate(-1);
    engine::Application::SetSleepTimeout(123);
    LoadRoot([&](QVContextRoot& r) {
        r.vSync = c.vSync;
        r.targetFrameRate = 30;
        r.sleepTimeoutSettings = c.sleep;
        r.sleepTimeoutSeconds = 45;
    });
    world.Step(0.016f);
    EXPECT_EQ(engine::Application::VSyncCount(), c.expectedVSync);
    EXPECT_EQ(engine::Application::TargetFrameRate(), c.expectedFrameRate);
    EXPECT_EQ(engine::Application::SleepTimeout(), c.expectedSleep);
}

// With vSync off the count is 0 and the frame rate becomes 30. With a count of 1 or 2 the earlier
// -1 stays, because the target rate is not applied. In the last row the sleep value 9 matches no
// handled mode, so the earlier 123 survives.
INSTANTIATE_TEST_SUITE_P(
    Settings, FramePacing,
    ::testing::Values(PacingCase{VSyncSettings::None, SleepTimeoutSettings::Seconds, 0, 30, 45},
                      PacingCase{VSyncSettings::VBlank, SleepTimeoutSettings::NeverSleep, 1, -1, engine::kSleepTimeoutNeverSleep},
                      PacingCase{VSyncSettings::SecondVBlank, SleepTimeoutSettings::System, 2, -1, engine::kSleepTimeoutSystemSetting},
                      PacingCase{VSyncSettings::None, static_cast<SleepTimeoutSettings>(9), 0, 30, 123}));

// The list holds one named template and one empty one. The empty one is skipped, which is why a
// single copy is expected. The tag set by the template makes copies countable among the root
// objects.
TEST_F(RootFixture, DebugObjectsAreCopiedOnlyInDebugMode) {
    world.Templates().Register("FpsCounter", [](engine::SceneObject& root) { root.SetTag("Debug"); });
    LoadRoot([](QVContextRoot& r) { r.debugObjects = {engine::ObjectTemplate{"FpsCounter"}, engine::ObjectTemplate{}}; });
    world.Step(0.016f);
    int copies = 0;
    for (auto* object : world.Scenes().ActiveScene()->RootObjects()) copies += object->CompareTag("Debug") ? 1 : 0;
    EXPECT_EQ(copies, 1);
    // LoadDebug is called directly with the flag off. The count staying at 1 shows that it adds
    // nothing and also removes nothing.
    root->IsDebug = false;
    root->LoadDebug();
    copies = 0;
    for (auto* object : world.Scenes().ActiveScene()->RootObjects()) copies += object->CompareTag("Debug") ? 1 : 0;
    EXPECT_EQ(copies, 1);
}

// Walks through three states in order: no root, a root created on demand in the persistent scene,
// and a quitting world.
TEST_F(RootFixture, InstanceFindsTheRootCreatesOneWhenMissingAndYieldsNothingWhenQuitting) {
    EXPECT_EQ(world.FindObjectsOfType<QVContextRoot>().size(), 0u);
    QVContextRoot* made = QVContextRoot::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetSceneObject().Name(), "(QVSingleton) QV.Core.Root.QVContextRoot");
    EXPECT_EQ(made->GetSceneObject().GetScene(), &world.Scenes().PersistentScene());
    EXPECT_EQ(QVContextRoot::Instance(), made);

    // After the quit notice Instance() gives null even though the object is still alive, so code
    // running at shutdown has to handle null.
    world.NotifyQuit();
    EXPECT_EQ(QVContextRoot::Instance(), nullptr);
    EXPECT_TRUE(made->GetSceneObject().ActiveSelf()) << "the root still exists";
}

// The second callback adds another root. That is reported as an error rather than thrown, and the
// first root stays the answer.
TEST_F(RootFixture, SeveralRootsLogOneErrorAndTheFirstIsUsed) {
    LoadRoot([](QVContextRoot&) {}, [this] { world.CreateObject("SECOND").AddComponent<QVContextRoot>()->IsDebug = true; });
    EXPECT_EQ(QVContextRoot::Instance(), root);
    EXPECT_TRUE(log->Contains(
        "[QV] - [Core] - Something went really wrong  - there should never be more than 1 singleton! Reopening the scene might fix it.",
        LogLevel::Error));
}

TEST_F(RootFixture, MonoHelperPlacesObjectsInNamedLoadedScenesOnly) {
    LoadRoot([](QVContextRoot&) {});
    world.Templates().Register("Spark", [](engine::SceneObject&) {});
    engine::SceneObject* spark = QVMonoHelper::InstantiateOnScene(engine::ObjectTemplate{"Spark"}, {1, 2, 3},
                                                                  engine::Quaternion::Identity(), "Main");
    ASSERT_NE(spark, nullptr);
    EXPECT_EQ(spark->GetScene()->Name(), "Main");
    EXPECT_EQ(spark->GetTransform().Position(), engine::Vector3(1, 2, 3));
    EXPECT_EQ(QVMonoHelper::CreateObjectOnScene("Empty", "Main").GetScene()->Name(), "Main");
    // EXPECT_THROW would check only the type. Catching the error allows its text to be compared as
    // well.
    try {
        QVMonoHelper::CreateObjectOnScene("Lost", "Nowhere");
        FAIL();
    } catch (const NullReferenceError& error) {
        EXPECT_STREQ(error.what(), "Scene not valid or not loaded!");
    }
}

}  // namespace
}  // namespace QV::Core::testing
