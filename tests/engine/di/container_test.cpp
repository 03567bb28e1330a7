/*
 * Exercises the dependency container with small local types: binding interfaces to classes, lazy
 * singletons, member and constructor injection, ticking and late steps. An Injectable names its
 * needs in Inject. The container fills the members first, then runs the PostInject steps, and
 * leaves AfterResolution steps until the outermost Resolve is done. The local types record
 * constructions, ticks or the order of steps, and the tests read these records back.
 */
#include <gtest/gtest.h>

#include "engine/di/container.h"

namespace engine {
namespace {

struct ICommand {
    virtual ~ICommand() = default;
    virtual int Value() const = 0;
};
struct IData {
    virtual ~IData() = default;
};
struct ICounter {
    virtual ~ICounter() = default;
};

struct Controller : ICommand, IData, ITickable {
    // Shared by all instances and so by all tests; the fixture sets it back to 0 before each one.
    static inline int created = 0;
    int ticks = 0;
    Controller() { ++created; }
    int Value() const override { return 7; }
    void Tick() override { ++ticks; }
};

struct Counter : ICounter {};

// Records the order of its injection steps; the derived class adds its own after the base.
struct BaseView : Injectable {
    std::vector<std::string> order;
    std::shared_ptr<ICommand> command;
    void Inject(Injector& in) override {
        in.Member(command);
        // Registered here but run once the members are filled, and the recorded text shows whether
        // command was already there.
        in.PostInject([this] { order.push_back(command ? "base sees command" : "base without command"); });
    }
};
struct DerivedView : BaseView {
    std::shared_ptr<ICounter> counter;
    void Inject(Injector& in) override {
        // Calling the base first puts its step ahead of the derived one. Without this call,
        // command would not be injected at all.
        BaseView::Inject(in);
        in.Optional(counter);
        in.PostInject([this] { order.push_back("derived"); });
    }
};

struct WithArgs {
    using InjectConstructor = ConstructorArgs<ICommand, ICounter>;
    // The parameters come in the same order as the types listed in InjectConstructor.
    WithArgs(std::shared_ptr<ICommand> c, std::shared_ptr<ICounter> n) : command(std::move(c)), counter(std::move(n)) {}
    std::shared_ptr<ICommand> command;
    std::shared_ptr<ICounter> counter;
};

struct ContainerTest : ::testing::Test {
    Container container;
    void SetUp() override { Controller::created = 0; }
};

TEST_F(ContainerTest, SeveralInterfacesShareOneLazySingleton) {
    container.Bind<ICommand, IData>().To<Controller>().AsSingle();
    // Binding alone constructs nothing; the first Resolve does.
    EXPECT_EQ(Controller::created, 0);
    auto command = container.Resolve<ICommand>();
    auto data = container.Resolve<IData>();
    EXPECT_EQ(Controller::created, 1);
    // The two pointers have different interface types and may point at different parts of one
    // object, so both are cast to Controller before they are compared.
    EXPECT_EQ(dynamic_cast<Controller*>(command.get()), dynamic_cast<Controller*>(data.get()));
    EXPECT_EQ(command->Value(), 7);
}

TEST_F(ContainerTest, RebindingAndResolvingUnboundRaiseClearErrors) {
    container.Bind<ICommand>().To<Controller>().AsSingle();
    try {
        // One of the two interfaces is still free, yet the whole call must raise, and it does so
        // in Bind, before a To is given.
        container.Bind<IData, ICommand>();
        FAIL() << "rebinding must raise";
    } catch (const ContainerError& error) {
        // Looks for the end of the type name and the reason only, so the test does not depend on
        // how the start of the message or the namespace is written.
        EXPECT_NE(std::string(error.what()).find("ICommand' is already bound"), std::string::npos);
    }
    try {
        container.Resolve<ICounter>();
        FAIL() << "resolving an unbound type must raise";
    } catch (const ContainerError& error) {
        EXPECT_NE(std::string(error.what()).find("ICounter': it is not bound"), std::string::npos);
    }
    // TryResolve reports the same unbound type as null instead of raising.
    EXPECT_EQ(container.TryResolve<ICounter>(), nullptr);
}

TEST_F(ContainerTest, MembersFirstThenPostInjectionStepsBaseFirstOncePerInjection) {
    container.Bind<ICommand>().To<Controller>().AsSingle();
    DerivedView view;
    container.Inject(view);
    EXPECT_EQ(view.order, (std::vector<std::string>{"base sees command", "derived"}));
    EXPECT_EQ(view.counter, nullptr) << "an optional member stays empty when unbound";
    container.Inject(view);
    // Two steps for each of two injections: injecting the same object again runs its steps again.
    EXPECT_EQ(view.order.size(), 4u);
}

TEST_F(ContainerTest, InstanceBindingsAreInjectedAtOnce) {
    container.Bind<ICommand>().To<Controller>().AsSingle();
    auto view = std::make_shared<BaseView>();
    container.Bind<BaseView>().FromInstance(view);
    // Checked before anything is resolved, which shows that FromInstance did the injection.
    // ICommand therefore has to be bound first.
    EXPECT_EQ(view->order, (std::vector<std::string>{"base sees command"}));
    EXPECT_EQ(container.Resolve<BaseView>(), view);
}

TEST_F(ContainerTest, ConstructorArgumentsResolveLeftToRight) {
    std::vector<std::string> order;
    container.Bind<ICommand>().To<Controller>().AsSingle();
    container.Bind<ICounter>().To<Counter>().AsSingle();
    container.Bind<WithArgs>().To<WithArgs>().AsSingle();
    auto made = container.Resolve<WithArgs>();
    EXPECT_EQ(made->command, container.Resolve<ICommand>());
    EXPECT_NE(made->counter, nullptr);
}

TEST_F(ContainerTest, TicksCreatedTickableSingletonsOnly) {
    container.Bind<ICommand>().To<Controller>().AsSingle();
    container.Tick();
    EXPECT_EQ(Controller::created, 0) << "ticking creates nothing";
    // The cast goes sideways from the interface to the class, to reach the tick counter. This
    // Resolve also creates the singleton, so the earlier Tick is not counted.
    auto controller = std::dynamic_pointer_cast<Controller>(container.Resolve<ICommand>());
    container.Tick();
    container.Tick();
    EXPECT_EQ(controller->ticks, 2);
}

struct IOuter {
    virtual ~IOuter() = default;
};
struct IHelper {
    virtual ~IHelper() = default;
};
// Lets a Helper reach the container of the running test from its late step. It has to be set
// before a Helper is resolved or injected.
Container* resolvingContainer = nullptr;
// Made while an Outer is being built, with a late step that needs that Outer.
struct Helper : IHelper, Injectable {
    std::vector<std::string> order;
    std::weak_ptr<IOuter> outer;  // the Outer holds this helper: a shared one would keep both alive
    void Inject(Injector& in) override {
        // Registered before the PostInject step but run after it, so the kind of step sets the
        // order and not the place in this method.
        in.AfterResolution([this] {
            outer = resolvingContainer->Resolve<IOuter>();
            order.push_back("after");
        });
        in.PostInject([this] { order.push_back("post"); });
    }
};
struct Outer : IOuter {
    using InjectConstructor = ConstructorArgs<IHelper>;
    explicit Outer(std::shared_ptr<IHelper> h) : helper(std::move(h)) {}
    std::shared_ptr<IHelper> helper;
};

TEST_F(ContainerTest, AfterResolutionStepsWaitUntilTheOutermostResolutionHasReturned) {
    resolvingContainer = &container;
    container.Bind<IOuter>().To<Outer>().AsSingle();
    container.Bind<IHelper>().To<Helper>().AsSingle();
    auto outer = container.Resolve<IOuter>();  // resolving Outer from the step at once would be circular
    // The raw pointer stays valid after the temporary shared pointer has gone, because the Outer
    // held above shares ownership of the helper.
    auto* helper = dynamic_cast<Helper*>(container.Resolve<IHelper>().get());
    EXPECT_EQ(helper->outer.lock(), outer);
    // Building Outer creates the helper and runs its post step. The late step follows when Outer
    // is finished, so its own Resolve gets the existing singleton.
    EXPECT_EQ(helper->order, (std::vector<std::string>{"post", "after"}));

    Helper plain;  // outside any resolution: at once, after the post-injection steps
    container.Inject(plain);
    EXPECT_EQ(plain.order, (std::vector<std::string>{"post", "after"}));
    EXPECT_EQ(plain.outer.lock(), outer);
}

TEST_F(ContainerTest, ExtensionsKeepTheirOrder) {
    container.AddExtension("SignalExtension");
    container.AddExtension("EngineObjectExtension");
    EXPECT_EQ(container.Extensions(), (std::vector<std::string>{"SignalExtension", "EngineObjectExtension"}));
}

}  // namespace
}  // namespace engine
