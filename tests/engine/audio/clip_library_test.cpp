#include "engine/audio/clip_library.h"

#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/capturing_log_sink.h"

namespace engine {
namespace {

TEST(ClipLibrary, NamesResolveToTheGamesClipsOnceAndNothingElseLeavesTheFolders) {
    ScopedLogCapture log;
    const auto click = ClipLibrary::Load("button_click");
    ASSERT_NE(click, nullptr);
    EXPECT_EQ(ClipLibrary::Load("button_click"), click) << "decoded once, then shared";
    EXPECT_NE(ClipLibrary::Load("day_1"), nullptr) << "music is found too";

    EXPECT_EQ(ClipLibrary::Load(""), nullptr);
    EXPECT_TRUE(log->Entries().empty()) << "an empty name is none, not an error";
    for (const char* name : {"../Resources/SoundsModule", "/etc/passwd", "no_such_clip", "no_such_clip"}) {
        EXPECT_EQ(ClipLibrary::Load(name), nullptr) << name;
    }
    EXPECT_EQ(log->Entries().size(), 3u) << "each missing name is reported once";

    const auto made = AudioClip::Create("beep", std::vector<float>(10, 0.5f), 1, 8000);
    ClipLibrary::Register("beep", made);
    nlohmann::ordered_json json = {{"Clip", "beep"}, {"None", nullptr}};
    std::shared_ptr<const AudioClip> clip, none = made, untouched = made;
    ReadClip(json, "Clip", clip);
    ReadClip(json, "None", none);
    ReadClip(json, "Absent", untouched);
    EXPECT_EQ(clip, made);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(untouched, made);
}

}  // namespace
}  // namespace engine
