/*
 * Checks conversion helpers for colours, text and vectors, mostly as tables of input and expected
 * output. Colours pass between float channels, byte channels and hex text, and the step to bytes
 * drops the fraction: 0.5 is 127.5 and becomes 127. Text searches that find nothing return an
 * empty string instead of raising. The channel and vector helpers return a changed copy and leave
 * their argument as it was.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "QV.Core/Utils/qv_extensions_colors.h"
#include "QV.Core/Utils/qv_extensions_text.h"
#include "QV.Core/Utils/qv_extensions_vectors.h"
#include "engine/core/capturing_log_sink.h"

namespace {

using namespace QV::Core::QVExtensions;
using QV::Core::QVColors;
using engine::Color;
using engine::Color32;

TEST(QVExtensionsColors, ChannelsAndNamedColours) {
    const Color c{0.1f, 0.2f, 0.3f, 0.4f};
    EXPECT_EQ(R(c, 1), Color(1, 0.2f, 0.3f, 0.4f));
    EXPECT_EQ(G(c, 1), Color(0.1f, 1, 0.3f, 0.4f));
    EXPECT_EQ(B(c, 1), Color(0.1f, 0.2f, 1, 0.4f));
    EXPECT_EQ(A(c, 0), Color(0.1f, 0.2f, 0.3f, 0));

    const struct {
        QVColors name;
        Color color;
    } cases[] = {
        {QVColors::Black, {0, 0, 0, 1}}, {QVColors::Blue, {0, 0, 1, 1}},   {QVColors::Clear, {0, 0, 0, 0}},
        {QVColors::Cyan, {0, 1, 1, 1}},  {QVColors::Gray, {0.5f, 0.5f, 0.5f, 1}}, {QVColors::Grey, {0.5f, 0.5f, 0.5f, 1}},
        {QVColors::Green, {0, 1, 0, 1}}, {QVColors::Magenta, {1, 0, 1, 1}}, {QVColors::Red, {1, 0, 0, 1}},
        {QVColors::White, {1, 1, 1, 1}}, {QVColors::Yellow, {1, 235 / 255.0f, 4 / 255.0f, 1}},
        {static_cast<QVColors>(42), {1, 1, 1, 1}},
    };
    // A value outside the named colours, here 42, falls back to white.
    for (const auto& c : cases) EXPECT_EQ(ToColor(c.name), c.color) << static_cast<int>(c.name);
    EXPECT_EQ(ToColor32(QVColors::Gray), Color32(127, 127, 127, 255));
    EXPECT_EQ(ToColor32(QVColors::Yellow), Color32(255, 235, 4, 255));
}

// A character that is no hex digit counts as 15, the same as F, so HexToInt alone cannot reveal
// bad input.
TEST(QVExtensionsColors, HexDigitsAndHexColours) {
    const struct {
        char ch;
        int value;
    } digits[] = {{'0', 0}, {'9', 9}, {'A', 10}, {'f', 15}, {'c', 12}, {'g', 15}, {'#', 15}};
    for (const auto& d : digits) EXPECT_EQ(HexToInt(d.ch), d.value) << d.ch;

    EXPECT_EQ(ToHex(Color::White()), "FFFFFFFF");
    // Alpha is the last pair: 1, 0, 0.5 and 0 become FF, 00, 7F and 00. In the other direction,
    // six digits without alpha mean an opaque colour.
    EXPECT_EQ(ToHex(Color(1, 0, 0.5f, 0)), "FF007F00");
    EXPECT_EQ(HexToColor("#FF8000"), Color(1, 128 / 255.0f, 0, 1));
    EXPECT_EQ(HexToColor("#ff800040"), Color(1, 128 / 255.0f, 0, 64 / 255.0f));
    EXPECT_EQ(Color32::FromColor(HexToColor("#" + ToHex(Color(0.2f, 0.4f, 0.6f, 0.8f)))), Color32(51, 102, 153, 204));

    // Three-digit colours are not expanded. The result is a default Color plus a warning, so the
    // capture must exist before the call.
    engine::ScopedLogCapture log;
    EXPECT_EQ(HexToColor("#FFF"), Color());
    EXPECT_TRUE(log->Contains("\"#FFF\" is too short", engine::LogLevel::Warning));
}

// Between runs from the first opening mark to the last closing one, so "[a]b[c]" gives "a]b[c".
// Before cuts at the first slash and After at the last. An empty result can mean that a mark is
// missing, that the marks are in the wrong order, or that nothing lies between them.
TEST(QVExtensionsText, TextHelpers) {
    // RemoveSpecialCharacters also raises the first letter. A first character that is no letter
    // gets an underscore in front, so "1abc" becomes "_1abc" and "_x" becomes "__x".
    const struct {
        std::string actual, expected;
    } cases[] = {
        {AddSpacesToSentence("HelloWorld"), "Hello World"},
        {AddSpacesToSentence("Hello World"), "Hello World"},
        {AddSpacesToSentence("ABC"), "A B C"},
        {AddSpacesToSentence(""), ""},
        {Between("[a]b[c]", "[", "]"), "a]b[c"},
        {Between("key=value;", "=", ";"), "value"},
        {Between("ab", "a", "b"), ""},
        {Between("abc", "x", "c"), ""},
        {Between("b...a", "a", "b"), ""},
        {Before("path/to/file", "/"), "path"},
        {Before("file", "/"), ""},
        {After("path/to/file", "/"), "file"},
        {After("path/", "/"), ""},
        {After("file", "/"), ""},
        {RemoveSpecialCharacters("my-key 2!"), "Mykey2"},
        {RemoveSpecialCharacters("9 lives"), "_9lives"},
        {FirstCharToUpper("abc"), "Abc"},
        {FirstCharToUpper("1abc"), "_1abc"},
        {FirstCharToUpper("_x"), "__x"},
        {FirstCharToUpper(""), ""},
        {FixAssetsPath("Assets\\\\Sounds//Pop.wav"), "Assets/Sounds/Pop.wav"},
        {FixAssetsPath("a\\b"), "a/b"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);

    // Only these exact spellings count as none: "NONE" and a leading space do not.
    for (const char* none : {"", "None", "none", "<default>", "None/None"}) EXPECT_TRUE(IsNone(none)) << none;
    for (const char* some : {"NONE", "None/Menu", " none"}) EXPECT_FALSE(IsNone(some)) << some;
}

// With 2000 draws a missing letter is practically impossible if the letters are equally likely.
// Having 26 distinct values with A lowest and Z highest leaves room for nothing but the capitals.
TEST(QVExtensionsText, RandomLettersAreUpperCaseAndAllOccur) {
    std::set<char> seen;
    for (int i = 0; i < 2000; ++i) seen.insert(GetRandomLetter());
    EXPECT_EQ(seen.size(), 26u);
    EXPECT_EQ(*seen.begin(), 'A');
    EXPECT_EQ(*seen.rbegin(), 'Z');
}

TEST(QVExtensionsVectors, NewComponentReplacesOneComponent) {
    using engine::Vector2;
    using engine::Vector3;
    EXPECT_EQ(NewX(Vector2(1, 2), 5), Vector2(5, 2));
    EXPECT_EQ(NewY(Vector2(1, 2), 5), Vector2(1, 5));
    EXPECT_EQ(NewX(Vector3(1, 2, 3), 5), Vector3(5, 2, 3));
    EXPECT_EQ(NewY(Vector3(1, 2, 3), 5), Vector3(1, 5, 3));
    EXPECT_EQ(NewZ(Vector3(1, 2, 3), 5), Vector3(1, 2, 5));
    // Setting z on a Vector2 widens it to a Vector3.
    EXPECT_EQ(NewZ(Vector2(1, 2), 5), Vector3(1, 2, 5));
}

}  // namespace
