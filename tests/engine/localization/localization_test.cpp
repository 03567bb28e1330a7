/*
 * Checks term lookup, formatting, fallbacks and live label updates against language files written
 * for each test. Localization is reached through one shared Instance, and the tests count on it
 * starting in English. SetLanguage switches the terms, after which Get and Format read from the
 * new language and listening labels refresh themselves.
 */
#include <gtest/gtest.h>

#include "engine/core/capturing_log_sink.h"
#include "engine/localization/localization.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/label.h"
#include "engine/ui/localized_text.h"
#include "tests/engine/render/scoped_assets_root.h"

namespace engine {
namespace {

// An assets folder with English and German terms, and a damaged French file.
struct LocalizationTerms : ::testing::Test {
    // Declared before the assets root, so the capture is in place when the root is set up and
    // outlasts it on the way down.
    ScopedLogCapture log;
    testing::ScopedAssetsRoot assets{"Localization"};

    void SetUp() override {
        assets.Write("Localization/English.json",
                     R"({"Menu/Play": "Play", "Menu/Count": 3, "Share/Saved": "Saved {0} in {1}"})");
        assets.Write("Localization/Deutsch.json",
                     R"({"Menu/Play": "Spielen", "Share/Saved": "{0} in {1} gespeichert"})");
        // The text breaks off after the colon, so the file exists under a language name but cannot
        // be parsed.
        assets.Write("Localization/Francais.json", R"({"Menu/Play": )");
    }
};

TEST_F(LocalizationTerms, LooksTermsUpInTheCurrentLanguage) {
    Localization& l10n = Localization::Instance();
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_EQ(l10n.Get("Menu/Play"), "Play");
    // The names come sorted, and Francais is among them even though its file is damaged.
    EXPECT_EQ(l10n.Languages(), (std::vector<std::string>{"Deutsch", "English", "Francais"}));
    EXPECT_TRUE(l10n.SetLanguage("Deutsch"));
    EXPECT_EQ(l10n.Get("Menu/Play"), "Spielen");
}

// Each language places the values where its words want them; a value is put in as it stands.
TEST_F(LocalizationTerms, FormatsPutTheValuesInTheirPlaces) {
    Localization& l10n = Localization::Instance();
    // In the third case the first value is itself "{1}.png". Replacing one placeholder after the
    // other would fill that in again, so the values must go in without being scanned. In the last
    // case {1} has no value and stays visible.
    const struct {
        const char* language;
        std::vector<std::string> values;
        const char* shown;
    } cases[] = {
        {"English", {"a.png", "/p"}, "Saved a.png in /p"},
        {"Deutsch", {"a.png", "/p"}, "a.png in /p gespeichert"},
        {"English", {"{1}.png", "/{0}"}, "Saved {1}.png in /{0}"},
        {"English", {"a.png"}, "Saved a.png in {1}"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(l10n.SetLanguage(c.language));
        EXPECT_EQ(l10n.Format("Share/Saved", c.values), c.shown);
    }
}

TEST_F(LocalizationTerms, MissingTermsAndLanguagesFallBackWithAWarning) {
    Localization& l10n = Localization::Instance();
    // A term without a text is shown as its own key.
    EXPECT_EQ(l10n.Get("Menu/Count"), "Menu/Count");  // not a text: left out
    EXPECT_EQ(l10n.Get("Nope"), "Nope");
    EXPECT_TRUE(log->Contains("The term 'Nope' has no English text", LogLevel::Warning));
    // A refused language returns false and leaves the current one in place.
    EXPECT_FALSE(l10n.SetLanguage("Klingon"));
    EXPECT_FALSE(l10n.SetLanguage("../English"));
    EXPECT_EQ(l10n.CurrentLanguage(), "English");
    EXPECT_TRUE(l10n.SetLanguage("Francais"));  // damaged: an error, and no terms
    EXPECT_TRUE(log->Contains("is damaged", LogLevel::Error));
    // The switch to the damaged language does happen, so the lookup gives the key and does not
    // fall back to the English "Play".
    EXPECT_EQ(l10n.Get("Menu/Play"), "Menu/Play");
}

TEST_F(LocalizationTerms, LocalizedLabelsFollowTheLanguage) {
    World world;
    SceneObject& object = world.CreateObject("label");
    auto* label = object.AddComponent<Label>();
    // LocalizedText writes to the Label on the same object, and setting the term fills it in at
    // once.
    object.AddComponent<LocalizedText>()->SetTerm("Menu/Play");
    EXPECT_EQ(label->Text(), "Play");
    int changes = 0;
    Connection counting = Localization::Instance().OnLanguageChanged.Connect([&] { ++changes; });
    Localization::Instance().SetLanguage("Deutsch");
    EXPECT_EQ(label->Text(), "Spielen");
    Localization::Instance().SetLanguage("Deutsch");
    // Choosing the language already in use must not announce a change, so two calls count as one.
    EXPECT_EQ(changes, 1);
    object.SetActive(false);
    Localization::Instance().SetLanguage("English");
    EXPECT_EQ(label->Text(), "Spielen");  // disabled labels do not listen
}

}  // namespace
}  // namespace engine
