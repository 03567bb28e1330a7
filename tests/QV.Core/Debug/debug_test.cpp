/*
 * Checks text formatting, log clearing, type lookup by name and a few small value objects.
 * Formatting runs from a table of cases, each pairing a format and its arguments with the exact
 * text expected. The log and lookup tests use RootFixture for its captured log and registered test
 * types, while the others need no set-up.
 */
#include "QV.Core/Debug/qv_debug.h"
#include "QV.Core/Debug/qv_format.h"
#include "QV.Core/Reflection/qv_type_utils.h"
#include "QV.Core/Values/qv_min_max.h"
#include "QV.Core/Values/qv_scene_asset.h"
#include "QV.Core/Values/qv_script_asset.h"
#include "engine/core/random.h"
#include "../root_fixture.h"

namespace QV::Core::testing {
namespace {

struct FormatCase {
    const char* format;
    std::vector<std::string> args;
    const char* expected;
};

class FormatTable : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatTable, NeverThrowsAndPrintsStrayPartsLiterally) {
    const FormatCase& c = GetParam();
    EXPECT_EQ(FormatText(c.format, c.args), c.expected);
}

// With no arguments the format comes back untouched, so "{{" stays doubled; with at least one,
// "{{0}}" becomes "{0}". A width of 5 pads "ab" on the left and -5 pads it on the right. Braces
// inside an argument are not expanded again, as the last case shows.
INSTANTIATE_TEST_SUITE_P(
    Cases, FormatTable,
    ::testing::Values(FormatCase{"[QV] - [UI] - Show Menu: {0}", {"Main"}, "[QV] - [UI] - Show Menu: Main"},
                      FormatCase{"{1} then {0}", {"a", "b"}, "b then a"},
                      FormatCase{"no args {0} {{ }", {}, "no args {0} {{ }"},
                      FormatCase{"missing {2}", {"a"}, "missing {2}"},
                      FormatCase{"stray { and } and {x}", {"a"}, "stray { and } and {x}"},
                      FormatCase{"escaped {{0}} is {0}", {"a"}, "escaped {0} is a"},
                      FormatCase{"[{0,5}|{0,-5}]", {"ab"}, "[   ab|ab   ]"},
                      FormatCase{"{0:F1}", {"12.5"}, "12.5"},
                      FormatCase{"unclosed {0", {"a"}, "unclosed {0"},
                      FormatCase{"song {0}", {"Track {1} #100%"}, "song Track {1} #100%"}));

TEST(FormatArguments, NumbersBoolsAndTextBecomeText) {
    // Booleans print with a capital letter, unlike the stream output of C++.
    EXPECT_EQ(Format("{0} {1} {2}", 3, true, std::string("x")), "3 True x");
}

TEST_F(RootFixture, ClearClearsWhateverTheDebugFlag) {
    LoadRoot([](QVContextRoot& r) { r.IsDebug = false; });
    // Written straight to the engine log, so there is an entry to clear whatever the flag does to
    // QVDebug's own messages.
    engine::Log::Info("raw line");
    QVDebug::Clear();
    EXPECT_TRUE(log->Entries().empty());
}

TEST_F(RootFixture, GetTypeFindsGameModuleTypesAndNothingForUnknownNames) {
    // GetType finds a class outside the core module from its bare name, whereas GetTypeDirect
    // needs the module after a comma.
    EXPECT_EQ(QVTypeUtils::GetType("Tests.SecondSetup")->module, "Tests");
    EXPECT_EQ(QVTypeUtils::GetTypeDirect("Tests.SecondSetup"), nullptr) << "direct lookup stays in the core module";
    EXPECT_NE(QVTypeUtils::GetTypeDirect("Tests.SecondSetup, Tests"), nullptr);
    EXPECT_NE(QVTypeUtils::GetTypeDirect(QVContextRoot::kFullTypeName), nullptr);
    EXPECT_EQ(QVTypeUtils::GetType(""), nullptr);
    EXPECT_EQ(QVTypeUtils::GetType("Tests.Removed"), nullptr);
    EXPECT_EQ(QVScriptAsset("Tests.Removed").ScriptType(), nullptr);
    EXPECT_EQ(QVScriptAsset("").ScriptType(), nullptr);
}

TEST(ValueObjects, RangesAndSceneReferences) {
    // A fixed seed makes the 200 draws the same on every run.
    engine::Random::InitState(3);
    for (int i = 0; i < 200; ++i) {
        // The conversion to int draws the number. Min can come up but Max cannot, so 3 to 5 gives
        // 3 or 4.
        const int pick = QVMinMaxInt(3, 5);
        EXPECT_TRUE(pick == 3 || pick == 4);
    }
    EXPECT_EQ(static_cast<int>(QVMinMaxInt(5, 5)), 5);
    EXPECT_EQ(static_cast<int>(QVMinMaxInt(7, 2)), 7) << "an empty range yields Min";
    EXPECT_EQ(static_cast<float>(QVMinMaxFloat(1, 1)), 1.0f);
    EXPECT_FALSE(QVSceneAsset("Game", "").Exists());
    EXPECT_TRUE(QVSceneAsset("Game", "Scenes/Game").Exists());
    EXPECT_EQ(QVSceneAsset("Game", "Scenes/Game").ToString(), "Game");
}

}  // namespace
}  // namespace QV::Core::testing
