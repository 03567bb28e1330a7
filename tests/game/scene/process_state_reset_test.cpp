#include <gtest/gtest.h>

#include "QV.Components.UI/Events/bindable_methods.h"
#include "engine/core/process_state.h"
#include "engine/types/type_registry.h"
#include "game/scripts/UI/revive_menu_view.h"

namespace MX::Scene {
namespace {

using QV::Components::UI::BindableMethods;
using Scripts::UI::ReviveMenuView;

struct AddedByATest : engine::Reflected {};

// Start-up registered the game's types and bindable methods, as the game binary does: they are
// code and outlast the reset after each test; what a test registered goes with it.
TEST(ProcessStateReset, KeepsTheGamesTypesAndMethodsAndDropsATestsOwn) {
    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    BindableMethods& methods = BindableMethods::Instance();
    registry.Register<AddedByATest>("Tests", "Tests.AddedByATest");
    methods.Register<ReviveMenuView>("Tests.AddedByATest", "Continue", &ReviveMenuView::ContinueGame);

    engine::ProcessState::ResetAll();

    EXPECT_EQ(registry.Find("Tests.AddedByATest"), nullptr);
    EXPECT_EQ(methods.Find("Tests.AddedByATest", "Continue"), nullptr);
    EXPECT_NE(registry.Create<ReviveMenuView>(ReviveMenuView::kFullTypeName), nullptr);
    EXPECT_NE(methods.Find(ReviveMenuView::kFullTypeName, "ContinueGame"), nullptr);
}

}  // namespace
}  // namespace MX::Scene
