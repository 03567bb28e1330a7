/*
 * Drives three lookups: choosing a model class from a list of platform and type entries, matching
 * the running platform against framework platforms, and loading a module asset by class name. The
 * choice cases form a table. The fixture registers the reflected types by name, the test sets the
 * running platform, and the chosen model identifies itself through Which(). The platform is set
 * through static calls on the application, so it has to be set before the question that depends on
 * it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Core/Modules/qv_platforms.h"
#include "engine/core/application.h"
#include "engine/core/capturing_log_sink.h"
#include "engine/scene/world.h"
#include "engine/types/type_registry.h"

namespace QV::Core {
namespace {

using engine::RuntimePlatform;
using P = QVFrameworkPlatforms;

struct IDemoModel : IQVModel {
    virtual std::string Which() const = 0;
};
// Reaches ChooseModel as a template argument, so it needs neither engine::Reflected nor a
// registered name, unlike the models that entries name by string.
struct DefaultDemoModel : IDemoModel {
    std::string Which() const override { return "default"; }
};
struct MobileDemoModel : engine::Reflected, IDemoModel {
    std::string Which() const override { return "mobile"; }
};
struct AndroidDemoModel : engine::Reflected, IDemoModel {
    std::string Which() const override { return "android"; }
};
// Registered like the models but not derived from IDemoModel: an entry can name a type that exists
// and still cannot serve as the requested model.
struct NotADemoModel : engine::Reflected {};

// SetUp calls this for each case, so one process registers the same names repeatedly and the
// registry has to accept that. The strings must match the ones used in the table's entries.
void RegisterModels() {
    auto& registry = engine::TypeRegistry::Instance();
    registry.Register<MobileDemoModel>("Tests", "Tests.MobileDemoModel");
    registry.Register<AndroidDemoModel>("Tests", "Tests.AndroidDemoModel");
    registry.Register<NotADemoModel>("Tests", "Tests.NotADemoModel");
}

QVModelContainer Entry(P platform, const std::string& type) { return {platform, QVScriptAsset(type)}; }

// The order of the entries is part of the input, because the first one that fits the running
// platform decides.
struct ChoiceCase {
    const char* label;
    RuntimePlatform running;
    std::vector<QVModelContainer> entries;
    UnnamedModelRule rule;
    const char* expected;  // nullptr: raises
};

class ModelChoice : public ::testing::TestWithParam<ChoiceCase> {
protected:
    engine::World world;
    void SetUp() override { RegisterModels(); }
};

TEST_P(ModelChoice, FirstFittingEntryWins) {
    const ChoiceCase& c = GetParam();
    engine::Application::SetPlatform(c.running);
    // Both branches share this call. It is a lambda so that an exception arises inside
    // EXPECT_ANY_THROW rather than before it.
    auto choose = [&] {
        return QVModulesUtils::ChooseModel<IDemoModel, DefaultDemoModel>(c.entries, c.rule, "Demo")->Which();
    };
    if (c.expected) {
        EXPECT_EQ(choose(), c.expected) << c.label;
    } else {
        EXPECT_ANY_THROW(choose()) << c.label;
    }
}

// For a fitting entry without a type name, kDefault yields DefaultDemoModel and kRaise yields an
// exception.
const auto kDefault = UnnamedModelRule::UseDefaultModel;
const auto kRaise = UnnamedModelRule::RaiseError;

// In the first row AnyMobile covers Android, so the mobile entry wins although the entry behind it
// matches exactly. An unnamed Any entry also ends the search: the Android entry behind it is not
// reached, and the rule picks between default and error. If nothing fits, the default model is
// used.
INSTANTIATE_TEST_SUITE_P(
    Table, ModelChoice,
    ::testing::Values(
        ChoiceCase{"mobile entry first on Android", RuntimePlatform::Android,
                   {Entry(P::AnyMobile, "Tests.MobileDemoModel"), Entry(P::Android, "Tests.AndroidDemoModel")}, kDefault, "mobile"},
        ChoiceCase{"android entry on Android", RuntimePlatform::Android,
                   {Entry(P::iOS, "Tests.MobileDemoModel"), Entry(P::Android, "Tests.AndroidDemoModel")}, kDefault, "android"},
        ChoiceCase{"no entries", RuntimePlatform::LinuxPlayer, {}, kDefault, "default"},
        ChoiceCase{"nothing fits the desktop", RuntimePlatform::LinuxPlayer,
                   {Entry(P::AnyMobile, "Tests.MobileDemoModel")}, kDefault, "default"},
        ChoiceCase{"unnamed Any entry is not skipped (settings rule)", RuntimePlatform::Android,
                   {Entry(P::Any, ""), Entry(P::Android, "Tests.AndroidDemoModel")}, kDefault, "default"},
        ChoiceCase{"unnamed entry raises under the pools rule", RuntimePlatform::Android,
                   {Entry(P::Any, ""), Entry(P::Android, "Tests.AndroidDemoModel")}, kRaise, nullptr},
        ChoiceCase{"a type that is no model raises", RuntimePlatform::LinuxPlayer,
                   {Entry(P::Linux, "Tests.NotADemoModel")}, kDefault, nullptr},
        ChoiceCase{"iOS on an iPhone", RuntimePlatform::IPhonePlayer,
                   {Entry(P::Android, "Tests.AndroidDemoModel"), Entry(P::iOS, "Tests.MobileDemoModel")}, kDefault, "mobile"}));

TEST(Platforms, SupportAndIdsPerRunningPlatform) {
    engine::World world;
    engine::Application::SetPlatform(RuntimePlatform::OSXEditor);
    EXPECT_TRUE(QVPlatfromsUtils::IsSupportingPlatfrom(P::OSXEditor));
    EXPECT_TRUE(QVPlatfromsUtils::IsSupportingPlatfrom(P::AnyEditor));
    EXPECT_FALSE(QVPlatfromsUtils::IsSupportingPlatfrom(P::None));
    EXPECT_FALSE(QVPlatfromsUtils::IsSupportingPlatfrom(P::AnyMobile));

    // Id() is resolved at the time of the call: the same object answers B, A and then nothing as
    // the running platform changes.
    const QVPlatforms ids{{{P::iOS, "A"}, {P::Android, "B"}}};
    engine::Application::SetPlatform(RuntimePlatform::Android);
    EXPECT_EQ(ids.Id(), "B");
    engine::Application::SetPlatform(RuntimePlatform::IPhonePlayer);
    EXPECT_EQ(ids.Id(), "A");
    engine::Application::SetPlatform(RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(ids.Id(), std::nullopt);

    // In the Linux editor the group AnyEditor can still be answered, but asking for a single
    // platform throws instead of returning false.
    engine::Application::SetPlatform(RuntimePlatform::LinuxEditor);
    EXPECT_TRUE(QVPlatfromsUtils::IsSupportingPlatfrom(P::AnyEditor));
    EXPECT_THROW(QVPlatfromsUtils::IsSupportingPlatfrom(P::Linux), std::out_of_range)
        << "the Linux editor has no framework value";
}

// LoadModule gets no name argument, so the class name has to lead to the asset. Renaming this
// struct means renaming its asset too.
struct TestModule : QVModuleBase {
    std::string title;
};
// An absent title becomes an empty string, so the text expected in the test must come from the
// asset.
void from_json(const nlohmann::ordered_json& json, TestModule& module) { module.title = json.value("title", ""); }
struct MissingModule : QVModuleBase {};
void from_json(const nlohmann::ordered_json&, MissingModule&) {}

TEST(LoadModule, ByClassNameAndAMissingAssetIsReported) {
    engine::Resources::SetRoot(ZARVO_TEST_DATA);
    engine::ScopedLogCapture log;
    auto module = QVModulesUtils::LoadModule<TestModule>();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(module->title, "from the resources");
    // A missing asset gives a null pointer and an error entry, not an exception, so callers have
    // to check the result.
    EXPECT_EQ(QVModulesUtils::LoadModule<MissingModule>(), nullptr);
    EXPECT_TRUE(log->Contains("The module asset 'MissingModule' is missing", engine::LogLevel::Error));
}

}  // namespace
}  // namespace QV::Core
