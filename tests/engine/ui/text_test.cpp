/*
 * Tests the two steps that turn marked-up text into placed pieces: ParseRichText splits a string
 * into styled runs, and LayoutText breaks runs into lines and gives each segment a top-left
 * corner. The layout gets its text sizes from a measuring callback, and the tests pass one with
 * fixed widths, so every expected position can be worked out by hand without a font. Heights grow
 * upwards: the first line starts at the top of the area and later lines have smaller y.
 */
#include <gtest/gtest.h>

#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace engine {
namespace {

// The style outside all tags: no colour of its own, not bold, size 36.
const TextStyle kBase{std::nullopt, false, 36};

TextStyle Styled(std::optional<Color> color, bool bold, int size) { return {color, bold, size}; }

struct MarkupCase {
    const char* text;
    std::vector<TextRun> runs;
};

// Malformed or unknown tags stay in the text as they were typed, but a closing tag is dropped even
// when nothing was opened for it, as the "</size></b>" after the refused "<size=0>" shows. Nested
// tags add up: bold inside size 50 keeps the size and the colour.
TEST(RichText, ParsesColourBoldAndSizeTagsAndLeavesOthersAsText) {
    const Color red(1, 0, 0, 1);
    const MarkupCase cases[] = {
        {"plain", {{"plain", kBase}}},
        {"a <b>bold</b> word", {{"a ", kBase}, {"bold", Styled({}, true, 36)}, {" word", kBase}}},
        {"<color=#FF0000>red</color>", {{"red", Styled(red, false, 36)}}},
        {"<color=red><size=50>big <b>red</b></size></color>!",
         {{"big ", Styled(red, false, 50)}, {"red", Styled(red, true, 50)}, {"!", kBase}}},
        {"<color=#00FF0080>half</color>", {{"half", Styled(Color(0, 1, 0, 128 / 255.0f), false, 36)}}},
        {"1 < 2 and <i>x</i>", {{"1 < 2 and <i>x</i>", kBase}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", kBase}}},
        {"<size=0>x</size></b>", {{"<size=0>x", kBase}}},
        {"open <b", {{"open <b", kBase}}},
    };
    for (const MarkupCase& c : cases) EXPECT_EQ(ParseRichText(c.text, kBase), c.runs) << c.text;
}

// Every character is 10 wide (20 when bold), lines 30 high.
TextMeasure FixedMeasure() {
    return {[](const std::string& text, const TextStyle& style) {
                return Vector2(static_cast<float>(text.size()) * (style.bold ? 20.0f : 10.0f), 30.0f);
            },
            [](const TextStyle&) { return 30.0f; }};
}

TEST(TextLayout, WrapsBetweenWordsAndAlignsEachLine) {
    const Rect area(0, 0, 100, 100);
    // The whole text would be 120 wide, so it breaks after "aaaa bbbb", which is 90 wide and
    // centred at (100 - 90) / 2 = 5. The space at the break is dropped.
    const auto segments = LayoutText({{"aaaa bbbb cc", kBase}}, area, TextAnchor::UpperCenter, true, FixedMeasure());
    ASSERT_EQ(segments.size(), 2u);
    EXPECT_EQ(segments[0].text, "aaaa bbbb");
    EXPECT_EQ(segments[0].topLeft, Vector2(5, 100));
    EXPECT_EQ(segments[1].text, "cc");
    EXPECT_EQ(segments[1].topLeft, Vector2(40, 70));
}

TEST(TextLayout, BreaksAtNewlinesAndCentresTheBlockVertically) {
    const auto segments = LayoutText({{"ab\ncd", kBase}}, Rect(0, 0, 100, 100), TextAnchor::MiddleRight, false, FixedMeasure());
    ASSERT_EQ(segments.size(), 2u);
    // Two lines are 60 high, which leaves 20 above and below, so the first top is at 80. Right
    // alignment puts 20 wide text at x = 80.
    EXPECT_EQ(segments[0].topLeft, Vector2(80, 80));
    EXPECT_EQ(segments[1].topLeft, Vector2(80, 50));
    const auto lower = LayoutText({{"ab", kBase}}, Rect(0, 0, 100, 100), TextAnchor::LowerLeft, false, FixedMeasure());
    EXPECT_EQ(lower[0].topLeft, Vector2(0, 30));
}

TEST(TextLayout, StyledRunsShareALineUntilItIsFull) {
    const std::vector<TextRun> runs{{"ab", kBase}, {"cd", Styled({}, true, 36)}, {" ef", kBase}};
    // "ab" takes 20 and the bold "cd" 40, which makes 60 of 70. "ef" no longer fits and wraps
    // without its leading space.
    const auto segments = LayoutText(runs, Rect(0, 0, 70, 100), TextAnchor::UpperLeft, true, FixedMeasure());
    ASSERT_EQ(segments.size(), 3u);
    EXPECT_EQ(segments[1].topLeft.x, 20.0f);  // "cd" follows "ab" on the first line
    EXPECT_EQ(segments[2].text, "ef");
    EXPECT_EQ(segments[2].topLeft, Vector2(0, 70));
}

}  // namespace
}  // namespace engine
