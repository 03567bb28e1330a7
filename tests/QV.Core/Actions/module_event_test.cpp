/*
 * Invokes records that name a class, an action and JSON parameters as text, and checks which
 * action runs and with what values. Invoke finds the class in the type registry, keeps the object
 * it makes in modulesEvents, and runs the action that the object added under that name. The
 * fixture registers the class and loads a root with a greeting setup, so the created object gets
 * its greeting by injection. Actions write to the shared Journal, and failures show up in the log.
 */
#include "QV.Core/Actions/qv_module_event.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Core/Values/json_fields.h"
#include "../root_fixture.h"

namespace QV::Core::testing {
namespace {

struct PlayParameters {
    std::string Sound = "default sound";
    float Volume = 0.5f;
};
// The JSON library finds this function by argument-dependent lookup, so it has to stay in the same
// namespace as PlayParameters.
void from_json(const nlohmann::ordered_json& json, PlayParameters& p) {
    ReadField(json, "Sound", p.Sound);
    ReadField(json, "Volume", p.Volume);
}

// Runs its two actions against the greeting it is injected with.
struct DemoModuleEvents : QVModuleEventsBase {
    std::shared_ptr<IGreeting> greeting;
    DemoModuleEvents() {
        // The action captures this, not the greeting, because the constructor runs before Inject
        // and the pointer is still null here. std::to_string gives "0.500000", which the cut to
        // four characters turns into "0.50".
        AddAction<PlayParameters>("Play", [this](const PlayParameters& p) {
            Journal().push_back("Play " + p.Sound + " " + std::to_string(p.Volume).substr(0, 4) + " " + greeting->Text());
        });
        AddAction("Stop", [] { Journal().push_back("Stop"); });
    }
    void Inject(engine::Injector& in) override { in.Member(greeting); }
};

struct ModuleEventTest : RootFixture {
    void SetUp() override {
        RootFixture::SetUp();
        // The module and class names given here must match the "class, module" text that Record
        // builds.
        engine::TypeRegistry::Instance().Register<DemoModuleEvents>("Tests", "Tests.DemoModuleEvents");
        LoadRoot([](QVContextRoot& r) { r.BindingsSetup = {QVBindingSetupContainer("Tests.GreetingSetup")}; });
        Journal().clear();
    }
    QVModuleEvent Record(const std::string& action, const std::string& parameters) {
        return QVModuleEvent{"Tests.DemoModuleEvents, Tests", action, parameters, nullptr};
    }
};

TEST_F(ModuleEventTest, InvokesTheActionWithInjectedMembersAndDefaultsForAbsentParameters) {
    QVModuleEvent record = Record("Play", R"({"Sound": "click"})");
    record.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Play click 0.50 hello"}));
    ASSERT_NE(record.modulesEvents, nullptr);
    // The table keeps the order of the AddAction calls. An action without parameters has no type,
    // hence the nullopt for "Stop".
    const auto table = record.modulesEvents->ModuleActions();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0].first, "Play");
    EXPECT_EQ(table[0].second, std::type_index(typeid(PlayParameters)));
    EXPECT_EQ(table[1].second, std::nullopt);
}

TEST_F(ModuleEventTest, UnlistedActionsAndMalformedParametersRunNothing) {
    Record("Fly", "").Invoke();
    EXPECT_TRUE(log->Contains("'Fly' is not an action of DemoModuleEvents", engine::LogLevel::Error));
    Record("Play", "{not json").Invoke();
    EXPECT_TRUE(log->Contains("The parameters of DemoModuleEvents 'Play' could not be read", engine::LogLevel::Error));
    EXPECT_TRUE(Journal().empty());
}

TEST_F(ModuleEventTest, AnEmptyActionCreatesButDoesNotRunAndAnUnknownClassReusesTheLastObject) {
    QVModuleEvent record = Record("", "");
    record.Invoke();
    ASSERT_NE(record.modulesEvents, nullptr);
    EXPECT_TRUE(Journal().empty());

    record.Action = "Stop";
    record.Invoke();
    // The new name finds no class, but the record still holds the object from the previous call,
    // so "Stop" runs a second time.
    record.Module = "Tests.Gone";
    record.Invoke();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Stop", "Stop"}));

    // This record holds no earlier object, so a failed lookup leaves modulesEvents null instead of
    // being hidden by reuse.
    QVModuleEvent unqualified{"Tests.DemoModuleEvents", "Stop", "", nullptr};
    unqualified.Invoke();
    EXPECT_EQ(unqualified.modulesEvents, nullptr) << "the name must identify its module on its own";
}

}  // namespace
}  // namespace QV::Core::testing
