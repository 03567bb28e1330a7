/*
 * Checks how SettingsModule picks a model for the running platform, how it is read from JSON, and
 * how its designer actions reach the settings service. The module tests call GetModel on modules
 * built by hand or loaded from the game's assets. The action tests invoke a record in a loaded
 * scene and compare the calls that arrive at a CountingModel put behind the service. The platform
 * is shared by the whole process, so the test that changes it sets a desktop player again at its
 * end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "QV.Core/Actions/qv_module_event.h"
#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.Settings/Controller/i_settings_command.h"
#include "QV.Modules.Settings/Module/settings_module.h"
#include "QV.Modules.Settings/register_settings_types.h"
#include "engine/core/application.h"
#include "engine/resources/resources.h"
#include "engine/types/type_registry.h"
#include "settings_test_support.h"
#include "tests/QV.Core/root_fixture.h"

namespace QV::Modules::Settings::testing {
namespace {

using engine::RuntimePlatform;
using P = QV::Core::QVFrameworkPlatforms;

// Adds nothing to its base, so the type alone tells a chosen model from the default one.
struct PhoneSettingsModel : CountingModel {};

struct ModelCase {
    const char* label;
    RuntimePlatform running;
    std::vector<QV::Core::QVModelContainer> entries;
    bool phoneModel;  // false: the default model
};

QV::Core::QVModelContainer Entry(P platform, const char* type) { return {platform, QV::Core::QVScriptAsset(type)}; }

TEST(SettingsModule, PicksTheFirstFittingEntryAndTheDefaultModelOtherwise) {
    engine::World world;
    // Entries name their model as text, so the type must be in the registry before GetModel can
    // make one.
    engine::TypeRegistry::Instance().Register<PhoneSettingsModel>("Tests", "Tests.PhoneSettingsModel");
    // The search stops at the first entry that fits the platform, even if that entry cannot give a
    // model. On Android, an Any entry with an empty type therefore hides the good Android entry
    // behind it, and the default model results.
    const ModelCase cases[] = {
        {"no entries", RuntimePlatform::LinuxPlayer, {}, false},
        {"phone entry on Android", RuntimePlatform::Android, {Entry(P::Android, "Tests.PhoneSettingsModel")}, true},
        {"phone entry on the desktop", RuntimePlatform::LinuxPlayer, {Entry(P::Android, "Tests.PhoneSettingsModel")}, false},
        {"mobile entry on an iPhone", RuntimePlatform::IPhonePlayer, {Entry(P::AnyMobile, "Tests.PhoneSettingsModel")}, true},
        {"a fitting entry without a type is not skipped", RuntimePlatform::Android,
         {Entry(P::Any, ""), Entry(P::Android, "Tests.PhoneSettingsModel")}, false},
        {"editor entry in the editor", RuntimePlatform::OSXEditor, {Entry(P::AnyEditor, "Tests.PhoneSettingsModel")}, true},
    };
    for (const auto& c : cases) {
        engine::Application::SetPlatform(c.running);
        SettingsModule module;
        module.modelsContainers = c.entries;
        const auto model = module.GetModel();
        ASSERT_NE(model, nullptr) << c.label;
        // PhoneSettingsModel derives from the default model, so this cast tells the two apart,
        // while the next check holds for every row.
        EXPECT_EQ(dynamic_cast<PhoneSettingsModel*>(model.get()) != nullptr, c.phoneModel) << c.label;
        EXPECT_NE(dynamic_cast<QVDefaultSettingsModel*>(model.get()), nullptr) << c.label;
    }
    engine::Application::SetPlatform(RuntimePlatform::LinuxPlayer);
}

TEST(SettingsModule, ReadsItsAssetAndKeepsDefaultsForAbsentMembers) {
    // The platform is stored as a number, and 5 must read as Android. The second entry has none
    // and becomes Any, so leaving the platform out makes an entry fit everywhere.
    const auto module = nlohmann::ordered_json::parse(R"({
        "modelsContainers": [{"Platform": 5, "Model": {"scriptTypeName": "Phone"}}, {"Model": {}}],
        "SettingsGroups": [{"Name": "DEFAULT", "Settings": [{"Name": "RUNS"}, {}]}]
    })").get<SettingsModule>();
    ASSERT_EQ(module.ModelsContainers().size(), 2u);
    EXPECT_EQ(module.ModelsContainers()[0].Platform, P::Android);
    EXPECT_EQ(module.ModelsContainers()[0].Model.scriptTypeName, "Phone");
    EXPECT_EQ(module.ModelsContainers()[1].Platform, P::Any);
    ASSERT_EQ(module.SettingsGroups.size(), 1u);
    EXPECT_EQ(module.SettingsGroups[0].Name, "DEFAULT");
    ASSERT_EQ(module.SettingsGroups[0].Settings.size(), 2u);
    EXPECT_EQ(module.SettingsGroups[0].Settings[0].Name, "RUNS");
    EXPECT_EQ(nlohmann::ordered_json::object().get<SettingsModule>().ModelsContainers().size(), 0u);
}

TEST(SettingsModule, TheShippedAssetGivesTheDefaultModelOnTheDesktop) {
    engine::World world;
    // Goes two levels up from the test data path and down into game/assets, so moving either
    // folder breaks the lookup.
    engine::Resources::SetRoot(std::filesystem::path(ZARVO_TEST_DATA).parent_path().parent_path() / "game" / "assets");
    const auto module = QV::Core::QVModulesUtils::LoadModule<SettingsModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_NE(dynamic_cast<QVDefaultSettingsModel*>(module->GetModel().get()), nullptr);
}

// The designer actions, run the way a button runs them: by record, in a started "Main" scene.
struct SettingsModuleEventsTest : QV::Core::testing::RootFixture {
    // Shared with the service, so the test can still read the calls after handing the model over.
    std::shared_ptr<CountingModel> model = std::make_shared<CountingModel>();

    void SetUp() override {
        RootFixture::SetUp();
        // The types come before LoadRoot, because the root knows its bindings set-up by name only.
        // The switch comes last, once the container exists, and puts "Initialize" at the head of
        // the call list.
        RegisterSettingsTypes(engine::TypeRegistry::Instance());
        LoadRoot([](QV::Core::QVContextRoot& r) {
            r.BindingsSetup = {QV::Core::QVBindingSetupContainer("QV.Modules.Settings.QVSettingsModuleBindingsSetup")};
        });
        root->Container().Resolve<ISettingsCommand>()->SwitchModel(model);
    }
    // Type and action are plain text, so a wrong action name compiles and shows up only on Invoke,
    // as "Load" does below.
    QV::Core::QVModuleEvent Record(const char* action) {
        return {"QV.Modules.Settings.SettingsModuleEvents, QV.Modules.Settings", action, "", nullptr};
    }
};

TEST_F(SettingsModuleEventsTest, SaveAndDeleteAllRunAgainstTheSettingsCommand) {
    // Kept in a variable because its events object is looked at after the call; the other records
    // can be temporaries.
    auto save = Record("Save");
    save.Invoke();
    Record("Delete All").Invoke();
    EXPECT_EQ(model->calls, (std::vector<std::string>{"Initialize", "Save", "DeleteAll"}));

    ASSERT_NE(save.modulesEvents, nullptr);
    const auto table = save.modulesEvents->ModuleActions();
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table[0], (std::pair<std::string, std::optional<std::type_index>>{"Save", std::nullopt}));
    EXPECT_EQ(table[1].first, "Delete All");

    // An unknown action logs an error and runs nothing, so the list keeps its three calls.
    Record("Load").Invoke();
    EXPECT_TRUE(log->Contains("'Load' is not an action of SettingsModuleEvents", engine::LogLevel::Error));
    EXPECT_EQ(model->calls.size(), 3u);
}

}  // namespace
}  // namespace QV::Modules::Settings::testing
