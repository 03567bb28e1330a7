#pragma once
// A world with a "Main" scene holding one configured context root, and a few creatable test
// types: binding set-ups and initialization scripts that note what happens to them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Core/Setup/qv_bindings_setup.h"
#include "QV.Core/register_core_types.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/scene/world.h"
#include "engine/types/type_registry.h"

namespace QV::Core::testing {

inline std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    return journal;
}

struct IGreeting {
    virtual ~IGreeting() = default;
    virtual std::string Text() const = 0;
};
struct Greeting : IGreeting {
    std::string Text() const override { return "hello"; }
};

struct GreetingSetup : engine::Reflected, IQVBindingsSetup {
    void SetupBindings(engine::Container& container) override {
        Journal().push_back("GreetingSetup");
        container.Bind<IGreeting>().To<Greeting>().AsSingle();
    }
};
struct SecondSetup : engine::Reflected, IQVBindingsSetup {
    void SetupBindings(engine::Container&) override { Journal().push_back("SecondSetup"); }
};
struct NotASetup : engine::Reflected {};

struct RecordingInitialization : engine::Reflected, IQVInitializationSetup, engine::Injectable {
    std::shared_ptr<IGreeting> greeting;
    void Inject(engine::Injector& in) override { in.Member(greeting); }
    void Initialize(bool isDebug) override {
        Journal().push_back(std::string("Initialize ") + (isDebug ? "debug " : "release ") + (greeting ? greeting->Text() : "-"));
    }
};

inline void RegisterTestTypes() {
    auto& registry = engine::TypeRegistry::Instance();
    RegisterCoreTypes(registry);
    registry.Register<GreetingSetup>("Tests", "Tests.GreetingSetup");
    registry.Register<SecondSetup>("Tests", "Tests.SecondSetup");
    registry.Register<NotASetup>("Tests", "Tests.NotASetup");
    registry.Register<RecordingInitialization>("Tests", "Tests.RecordingInitialization");
}

struct RootFixture : ::testing::Test {
    engine::ScopedLogCapture log;  // outlives the world: teardown may still log
    engine::World world;
    QVContextRoot* root = nullptr;

    void SetUp() override {
        RegisterTestTypes();
        Journal().clear();
    }

    // Loads "Main" with a ROOT object whose root is configured by `configure` before it wakes;
    // `more` adds further objects to the scene.
    void LoadRoot(const std::function<void(QVContextRoot&)>& configure, const std::function<void()>& more = {}) {
        world.Scenes().Register("Main", "Scenes/Main", [this, configure, more](engine::Scene&) {
            engine::SceneObject& object = world.CreateObject("ROOT");
            root = object.AddComponent<QVContextRoot>();
            root->IsDebug = true;
            configure(*root);
            if (more) more();
        });
        world.Scenes().LoadScene("Main");
    }
};

}  // namespace QV::Core::testing
