/*
 * Sets up the context bindings with an empty resource folder and checks that the three settings
 * assets still resolve and that each is named in an error entry.
 */
#include <gtest/gtest.h>

#include "game/scripts/Data/game_settings_data.h"
#include "game/scripts/Data/generation_settings_data.h"
#include "game/scripts/Data/themes_settings_data.h"
#include "game/scripts/Root/context_binder.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/di/container.h"
#include "engine/resources/resources.h"
#include "tests/QV.Modules.Settings/settings_test_support.h"

namespace MX::Scripts::Root {
namespace {

// Designer data that is not there must not leave a binding resolving to nothing.
TEST(ContextBinder, DataAssetsThatCannotBeLoadedAreBoundAsTheirDefaultsAndNamed) {
    QV::Modules::Settings::testing::TempFolder empty;
    engine::Resources::SetRoot(empty.path);
    // The capture has to start before the bindings are set up, or errors logged on the way would
    // be missed.
    engine::ScopedLogCapture log;
    engine::Container container;
    ContextBinder().SetupBindings(container);

    EXPECT_NE(container.Resolve<Data::GameSettingsData>(), nullptr);
    // Checking a value as well as the pointer shows that the bound object carries the type's own
    // defaults.
    EXPECT_EQ(container.Resolve<Data::GenerationSettingsData>()->MaxRockets, 15);
    EXPECT_NE(container.Resolve<Data::ThemesSettingsData>(), nullptr);
    for (const char* name : {"GameSettingsData", "GenerationSettingsData", "ThemesSettingsData"}) {
        EXPECT_TRUE(log->Contains(name, engine::LogLevel::Error)) << name;
    }
}

}  // namespace
}  // namespace MX::Scripts::Root
