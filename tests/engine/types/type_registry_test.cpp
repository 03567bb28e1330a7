/*
 * Registers small types under module and full names, then looks them up by name, by module, by C++
 * type and by live object. Each test builds its own registry, so registrations do not leak between
 * them.
 */
#include <gtest/gtest.h>

#include "engine/types/type_registry.h"

namespace engine {
namespace {

// Unrelated to Reflected, so Create has to check the made object for this interface and give null
// when it lacks it.
struct ISetup {
    virtual ~ISetup() = default;
};
struct GoodSetup : Reflected, ISetup {};
struct NotASetup : Reflected {};

TEST(TypeRegistry, CreatesByFullNameAndChecksTheInterface) {
    TypeRegistry registry;
    registry.Register<GoodSetup>("Core", "Demo.GoodSetup");
    registry.Register<NotASetup>("Game", "Demo.NotASetup");
    EXPECT_NE(registry.Create<ISetup>("Demo.GoodSetup"), nullptr);
    EXPECT_EQ(registry.Create<ISetup>("Demo.NotASetup"), nullptr);
    EXPECT_EQ(registry.Create<ISetup>("Demo.Missing"), nullptr);
    EXPECT_EQ(registry.Find("Demo.NotASetup")->module, "Game");
    EXPECT_EQ(registry.FindIn("Core", "Demo.NotASetup"), nullptr);
    EXPECT_EQ(registry.Modules(), (std::vector<std::string>{"Core", "Game"}));
}

TEST(TypeRegistry, NamesLiveObjects) {
    TypeRegistry registry;
    registry.Register<GoodSetup>("Core", "Demo.Setups.GoodSetup");
    auto setup = registry.Create<Reflected>("Demo.Setups.GoodSetup");
    EXPECT_EQ(registry.ClassName(*setup), "GoodSetup");
    EXPECT_EQ(registry.FullName(*setup), "Demo.Setups.GoodSetup");
    // A type this registry does not know still gets a class name: its own C++ name, without the
    // namespace.
    NotASetup unregistered;
    EXPECT_EQ(registry.ClassName(unregistered), "NotASetup");
}

TEST(TypeRegistry, AResetKeepsTheStartUpTypesAndDropsTheLaterOnes) {
    TypeRegistry registry;
    registry.Register<GoodSetup>("Core", "Demo.GoodSetup");
    registry.KeepAsStartUp();
    // The name now maps to another type, so the reset must restore an old entry as well as remove
    // new ones.
    registry.Register<NotASetup>("Core", "Demo.GoodSetup");  // replaces the start-up entry
    registry.Register<NotASetup>("Tests", "Demo.Added");
    registry.ResetToStartUp();

    EXPECT_NE(registry.Create<ISetup>("Demo.GoodSetup"), nullptr) << "the start-up entry is back";
    EXPECT_EQ(registry.Find("Demo.Added"), nullptr);
    // The lookup by type has to be rolled back together with the lookup by name, or the two would
    // disagree.
    EXPECT_EQ(registry.FindByType(typeid(NotASetup)), nullptr);
    EXPECT_EQ(registry.FindByType(typeid(GoodSetup))->fullName, "Demo.GoodSetup");
    EXPECT_EQ(registry.Modules(), (std::vector<std::string>{"Core"}));
}

}  // namespace
}  // namespace engine
