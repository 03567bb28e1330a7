/*
 * Reads the English and German text files from the game's assets and checks that they hold the
 * same terms, each with a non-empty text.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace MX::Scripts::UI {
namespace {

std::set<std::string> Terms(const std::string& language) {
    const auto path = std::filesystem::path(ZARVO_TEST_DATA).parent_path().parent_path() / "game" / "assets" /
                      "Localization" / (language + ".json");
    std::ifstream file(path);
    std::set<std::string> terms;
    // A missing or malformed file makes parse throw, which fails the test instead of giving an
    // empty set.
    const nlohmann::json json = nlohmann::json::parse(file);
    for (const auto& [term, text] : json.items()) {
        EXPECT_TRUE(text.is_string() && !text.get<std::string>().empty()) << language << ": " << term;
        terms.insert(term);
    }
    return terms;
}

// Every shown text exists in both languages, so switching never falls back to a bare term.
TEST(LocalizationTerms, EnglishAndGermanHoldTheSameTerms) {
    const std::set<std::string> english = Terms("English");
    // Comparing whole sets finds a term missing from either language.
    EXPECT_EQ(Terms("Deutsch"), english);
    for (const char* term : {"Game Over/Best", "Push/Gift", "Push/Push_0", "Push/Push_1", "Push/Push_2"}) {
        EXPECT_EQ(english.count(term), 1u) << term;
    }
}

}  // namespace
}  // namespace MX::Scripts::UI
