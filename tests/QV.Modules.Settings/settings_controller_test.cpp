/*
 * Runs the settings service through its container bindings and checks run counting, model choice,
 * key names, the none key, JSON records and model switching. Each SettingsStart stands for one
 * launch with a fresh container, so one launch can learn of another only through the current
 * PreferenceStore. The fixture registers the types and a module asset first; a test that wants
 * another asset must replace it before making a SettingsStart. Values are written through
 * ISettingsCommand and often checked directly in Store(), which covers the entry names and the
 * stored text as well.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "QV.Modules.Settings/Controller/settings_controller.h"
#include "QV.Modules.Settings/Module/qv_settings_module_bindings_setup.h"
#include "QV.Modules.Settings/register_settings_types.h"
#include "engine/di/container.h"
#include "engine/resources/resources.h"
#include "engine/types/type_registry.h"
#include "settings_test_support.h"

namespace QV::Modules::Settings::testing {
namespace {

// The entry as the store sees it, key parts joined by a slash, so a test can read or seed the
// counter without the service.
constexpr const char* kRunsEntry = "QV_INTERNAL_DEFAULT/RUNS";

// A record with its members out of alphabetical order, as the gift record is.
struct Gift {
    bool IsTaken = false;
    std::int64_t AvailableTime = 0;
};
// An ordered_json keeps insertion order, so the order of these assignments is the order in the
// stored text; the plain json type would sort AvailableTime first.
void to_json(nlohmann::ordered_json& json, const Gift& gift) {
    json["IsTaken"] = gift.IsTaken;
    json["AvailableTime"] = gift.AvailableTime;
}
void from_json(const nlohmann::ordered_json& json, Gift& gift) {
    QV::Core::ReadField(json, "IsTaken", gift.IsTaken);
    QV::Core::ReadField(json, "AvailableTime", gift.AvailableTime);
}

// One start of the application: a container with the settings bindings, whose set-up starts
// the controller. The module asset is whatever the test registered (or none).
struct SettingsStart {
    // Declared first and so destroyed last, after the two pointers resolved from it are released.
    engine::Container container;
    std::shared_ptr<ISettingsData> data;
    std::shared_ptr<ISettingsCommand> command;
    SettingsStart() {
        QVSettingsModuleBindingsSetup().SetupBindings(container);
        data = container.Resolve<ISettingsData>();
        command = container.Resolve<ISettingsCommand>();
    }
};

struct SettingsControllerTest : SettingsFixture {
    void SetUp() override {
        SettingsFixture::SetUp();
        RegisterSettingsTypes(engine::TypeRegistry::Instance());
        // An empty model list is enough here, as such a module yields the default model.
        engine::Resources::Register("SettingsModule", std::make_shared<SettingsModule>());
    }
};

TEST_F(SettingsControllerTest, CountsStartsUnderTheInternalRunsKey) {
    {
        // The block ends the first launch before the second begins.
        SettingsStart first;
        EXPECT_TRUE(first.data->IsFirstRun());
        EXPECT_EQ(first.data->Runs(), 1);
        EXPECT_EQ(Store().GetInt(kRunsEntry), 1);
        EXPECT_EQ(dynamic_cast<SettingsController*>(first.data.get()), dynamic_cast<SettingsController*>(first.command.get()));
        EXPECT_NE(first.data->Module(), nullptr);
    }
    EXPECT_TRUE(log->Contains("Initialize Default Settings Model", engine::LogLevel::Info));
    EXPECT_TRUE(log->Contains("[QV] - [Settings] - Initialized", engine::LogLevel::Info));
    SettingsStart second;
    EXPECT_FALSE(second.data->IsFirstRun());
    EXPECT_EQ(second.data->Runs(), 2);
    EXPECT_EQ(Store().GetInt(kRunsEntry), 2);
}

TEST_F(SettingsControllerTest, TheRunCounterWrapsAtItsMaximum) {
    // Seeded before the start, so that the start's own increment overflows: 2147483647 plus one
    // becomes -2147483648. IsFirstRun must stay false all the same, which a test like Runs() <= 1
    // would get wrong.
    Store().SetInt(kRunsEntry, INT32_MAX);
    SettingsStart start;
    EXPECT_FALSE(start.data->IsFirstRun());
    EXPECT_EQ(start.data->Runs(), INT32_MIN);
}

TEST_F(SettingsControllerTest, AMissingAssetOrAnUnusableModelFallsBackToTheDefaultModel) {
    // Clear drops the module registered by SetUp, and the root that does not exist keeps a load
    // from disk from finding another.
    engine::Resources::Clear();
    engine::Resources::SetRoot("/no/such/assets");
    {
        SettingsStart start;
        EXPECT_EQ(start.data->Module(), nullptr);
        EXPECT_EQ(start.data->Runs(), 1);
    }
    EXPECT_TRUE(log->Contains("The module asset 'SettingsModule' is missing", engine::LogLevel::Error));
    EXPECT_TRUE(log->Contains("Initialize Default Settings Model", engine::LogLevel::Info));

    auto module = std::make_shared<SettingsModule>();
    // The entry fits any platform but names a type that is no settings model, so the start has to
    // fall back. The count still goes on from the first start, from 1 to 2.
    const QV::Core::QVScriptAsset noModel("QV.Modules.Settings.SettingsModuleEvents");
    module->modelsContainers = {{QV::Core::QVFrameworkPlatforms::Any, noModel}};
    engine::Resources::Register("SettingsModule", module);
    SettingsStart start;
    EXPECT_EQ(start.data->Runs(), 2);
    EXPECT_TRUE(log->Contains("The settings model could not be made", engine::LogLevel::Error));
}

TEST_F(SettingsControllerTest, KeysNameTheirEntryByTheirNonEmptyParts) {
    SettingsStart start;
    // The empty middle part is left out and gives no "a//b", so this key and {"a", "b"} share one
    // entry.
    start.command->SetInt(QVSetting({"a", "", "b"}), 5);
    EXPECT_EQ(Store().GetInt("a/b"), 5);
    EXPECT_EQ(start.command->GetInt(QVSetting({"a", "b"})), 5);
    start.command->Delete(QVSetting({"a", "b"}));
    EXPECT_FALSE(Store().HasKey("a/b"));
}

// Every unconfigured setting has the none key; letting it through would make them all share
// the one entry "" and overwrite each other.
TEST_F(SettingsControllerTest, ANoneKeyNeitherReadsNorWritesTheStore) {
    SettingsStart start;
    ISettingsCommand& settings = *start.command;
    const std::string shared = Bytes({1, 0, 0, 0});
    // Written straight to the store as a marker: a setter that let the none key through would
    // replace it, and a getter would find it instead of its default.
    Store().SetString("", shared);
    const QVSetting none;

    settings.SetColor(none, engine::Color::White());
    settings.SetString(none, "x");
    settings.SetBool(none, true);
    settings.SetBytes(none, std::vector<std::uint8_t>{1});
    settings.SetInt(none, 1);
    settings.SetFloat(none, 1);
    settings.SetUInt(none, 1);
    settings.SetDouble(none, 1);
    settings.SetLong(none, 1);
    settings.SetQuaternion(none, engine::Quaternion::Identity());
    settings.SetRect(none, engine::Rect(1, 1, 1, 1));
    settings.SetColor32(none, engine::Color32(1, 1, 1, 1));
    settings.SetVector2(none, engine::Vector2(1, 1));
    settings.SetVector3(none, engine::Vector3(1, 1, 1));
    settings.SetVector4(none, engine::Vector4(1, 1, 1, 1));
    settings.Set(none, Gift{true, 5});
    // Delete must ignore the key too; had it removed the entry, the check below would get the
    // fallback "<gone>".
    settings.Delete(none);
    EXPECT_EQ(Store().GetString("", "<gone>"), shared);

    EXPECT_FALSE(settings.GetBool(none));
    EXPECT_EQ(settings.GetString(none), "");
    EXPECT_EQ(settings.GetUInt(none), 0u);
    EXPECT_EQ(settings.GetColor32(none), engine::Color32());
    // Bytes and records come back as optionals, so a missing value differs from an empty one,
    // which the plain getters cannot show.
    EXPECT_EQ(settings.GetBytes(none), std::nullopt);
    EXPECT_EQ(settings.Get<Gift>(none).has_value(), false);
    EXPECT_TRUE(log->Contains("[QV] - [Settings] - A setting with no name is not written", engine::LogLevel::Warning));
}

TEST_F(SettingsControllerTest, RecordsAreStoredAsJsonInDeclarationOrderAndPrimitivesAreNoRecords) {
    SettingsStart start;
    ISettingsCommand& settings = *start.command;
    const QVSetting giftKey({"DEFAULT", "GIFT"});
    settings.Set(giftKey, Gift{true, INT64_MIN});
    EXPECT_EQ(Store().GetString("DEFAULT/GIFT"), R"({"IsTaken":true,"AvailableTime":-9223372036854775808})");
    const auto gift = settings.Get<Gift>(giftKey);
    ASSERT_TRUE(gift.has_value());
    EXPECT_TRUE(gift->IsTaken);
    EXPECT_EQ(gift->AvailableTime, INT64_MIN);

    Store().SetString("DEFAULT/GIFT", R"({"AvailableTime":3})");
    EXPECT_EQ(settings.Get<Gift>(giftKey)->AvailableTime, 3) << "absent members keep their defaults";
    Store().SetString("DEFAULT/GIFT", "");
    EXPECT_EQ(settings.Get<Gift>(giftKey).has_value(), false);
    // An empty entry counts as no record and is not logged. This check has to stand before the
    // damaged texts, because the capture keeps their warnings.
    EXPECT_FALSE(log->Contains("could not be read"));
    // The first text is not JSON; the second parses but holds a string where a bool is needed.
    // Both must end in an empty optional, with no exception reaching the caller.
    for (const char* damaged : {"{not json", R"({"IsTaken":"yes"})"}) {
        Store().SetString("DEFAULT/GIFT", damaged);
        EXPECT_EQ(settings.Get<Gift>(giftKey).has_value(), false) << damaged;
    }
    EXPECT_TRUE(log->Contains("[QV] - [Settings] - The record under 'DEFAULT/GIFT' could not be read",
                              engine::LogLevel::Warning));

    const QVSetting count({"COUNT"});
    // Primitives are refused by the record calls: Set<int> leaves no entry, and Get<int> gives 0
    // although SetInt has stored 7 under the same key.
    settings.Set<int>(count, 5);
    EXPECT_FALSE(Store().HasKey("COUNT"));
    settings.SetInt(count, 7);
    EXPECT_EQ(settings.Get<int>(count), 0);
}

TEST_F(SettingsControllerTest, SwitchModelInitializesTheNewModelAndIgnoresNull) {
    SettingsStart start;
    start.command->SetBool(QVSetting({"flag"}), true);
    start.command->SwitchModel(nullptr);
    EXPECT_TRUE(start.command->GetBool(QVSetting({"flag"}))) << "the current model stays";

    auto counting = std::make_shared<CountingModel>();
    start.command->SwitchModel(counting);
    start.command->SetInt(QVSetting({"n"}), 1);
    start.command->Save();
    start.command->DeleteAll();
    // Initialize comes from SwitchModel itself, ahead of any other call. No SetInt for the run
    // counter appears, so a switch does not count as another run.
    EXPECT_EQ(counting->calls, (std::vector<std::string>{"Initialize", "SetInt n", "Save", "DeleteAll"}));
}

}  // namespace
}  // namespace QV::Modules::Settings::testing
