/*
 * Checks the text format that scripts input by frame number, from parsing to what Input shows.
 * Parse turns lines into events or gives an error text, and Feed reports the events that are due,
 * given the frame and the screen height. BeginFrame must follow each Feed before Input is asked,
 * because that is when the reports become visible.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/input/input.h"
#include "engine/input/input_script.h"

namespace engine {
namespace {

TEST(InputScriptTest, EventsReachTheirFrameAsMouseTouchesWithYFlipped) {
    std::string error;
    // Eight lines give six events, as the comment and the blank line count for nothing. The frame
    // 3 move stands before the frame 2 press, so events have to be delivered by frame number and
    // not by their place in the text.
    auto script = InputScript::Parse("# start a run\n"
                                     "\n"
                                     "3 move 100 200\n"
                                     "2 down 540 1500\n"
                                     "3 key escape down\n"
                                     "3 wheel -1.5\n"
                                     "4 up 100 200\n"
                                     "4 key escape up\n",
                                     error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Events().size(), 6u);

    // Nothing is due in frame 1, so feeding it must leave Input without a touch.
    script->Feed(1, 1920.0f);
    Input::BeginFrame();
    EXPECT_EQ(Input::TouchCount(), 0);

    // Script Y runs down from the top and Input's runs up from the bottom. With a height of 1920,
    // 1500 becomes 1920 - 1500 = 420, and 200 in the next frame becomes 1720.
    script->Feed(2, 1920.0f);
    Input::BeginFrame();
    ASSERT_EQ(Input::TouchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, kMouseTouchId);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(540, 420));
    EXPECT_EQ(Input::MousePosition(), Vector2(540, 420));

    // Move, key and wheel all belong to frame 3 and must show together after a single BeginFrame.
    script->Feed(3, 1920.0f);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::MousePosition(), Vector2(100, 1720));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_EQ(Input::MouseWheel(), -1.5f);

    script->Feed(4, 1920.0f);
    Input::BeginFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_EQ(Input::MouseWheel(), 0.0f) << "the turn lasts its frame";
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
}

TEST(InputScriptTest, FramesSkippedOverAreReportedLate) {
    std::string error;
    auto script = InputScript::Parse("5 key space down\n", error);
    ASSERT_TRUE(script);
    // Frame 5 was never fed. Feeding 9 must deliver every earlier event still waiting, or a jump
    // in the frame count would lose the key.
    script->Feed(9, 1920.0f);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
}

TEST(InputScriptTest, KeysAreNamedAsOnTheKeyboard) {
    const std::pair<const char*, KeyCode> names[] = {{"escape", KeyCode::Escape}, {"space", KeyCode::Space},
                                                     {"up", KeyCode::Up},         {"down", KeyCode::Down},
                                                     {"enter", KeyCode::Enter}};
    for (const auto& [name, key] : names) {
        std::string error;
        const auto script = InputScript::Parse(std::string("1 key ") + name + " down\n", error);
        ASSERT_TRUE(script) << error;
        ASSERT_EQ(script->Events().size(), 1u);
        EXPECT_EQ(script->Events()[0].key, key) << name;
    }
}

TEST(InputScriptTest, BadLinesAreNamedWithTheirNumberAndReason) {
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {"0 down 1 2", "line 1: the frame must be a whole number from 1"},
        {"# ok\nx down 1 2", "line 2: the frame must be a whole number from 1"},
        {"7", "line 1: an event kind is missing"},
        {"7 tap 1 2", "line 1: unknown event 'tap' (down, move, up, key or wheel)"},
        {"7 down 1", "line 1: down needs X and Y"},
        {"7 move 1 y", "line 1: X and Y must be numbers"},
        {"7 up inf 2", "line 1: X and Y must be numbers"},
        {"7 key return down", "line 1: unknown key 'return' (escape, space, up, down or enter)"},
        {"7 key space held", "line 1: a key goes down or up, not 'held'"},
        {"7 key space", "line 1: key needs a name and down or up"},
        {"7 wheel", "line 1: wheel needs DY"},
        {"7 wheel up", "line 1: DY must be a number"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, error)) << c.text;
        // The whole message is compared, so adding an event kind or key to the lists in the
        // messages means changing this table as well.
        EXPECT_EQ(error, c.error) << c.text;
    }
}

TEST(InputScriptTest, AMissingFileIsReportedByPath) {
    std::string error;
    const std::string path = (std::filesystem::temp_directory_path() / "zarvo-no-such-script.txt").string();
    EXPECT_FALSE(InputScript::Load(path, error));
    // Only the path has to appear; the rest of the message may vary.
    EXPECT_NE(error.find(path), std::string::npos);
}

}  // namespace
}  // namespace engine
