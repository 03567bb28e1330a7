/*
 * Checks how clip names become shared clips, through ClipLibrary::Load, through JSON members read
 * by ReadClip, and through PreloadClips, which gathers names from a whole JSON document. Resources
 * holds the clips once they are there, and the tests look into it to see what a preload left
 * behind. Log captures count the reports, since a missing name is reported by Load and not by the
 * preload.
 */
#include "engine/audio/clip_library.h"

#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/capturing_log_sink.h"
#include "engine/resources/resources.h"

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
    // Names that climb out of the folders or are absolute paths fail like an unknown one. The last
    // name comes twice on purpose: four failed loads leave three log entries.
    for (const char* name : {"../Resources/SoundsModule", "/etc/passwd", "no_such_clip", "no_such_clip"}) {
        EXPECT_EQ(ClipLibrary::Load(name), nullptr) << name;
    }
    EXPECT_EQ(log->Entries().size(), 3u) << "each missing name is reported once";

    const auto made = AudioClip::Create("beep", std::vector<float>(10, 0.5f), 1, 8000);
    ClipLibrary::Register("beep", made);
    nlohmann::ordered_json json = {{"Clip", "beep"}, {"None", nullptr}};
    // The last two start out set, which separates a null member, which clears the target, from an
    // absent one, which leaves it alone.
    std::shared_ptr<const AudioClip> clip, none = made, untouched = made;
    ReadClip(json, "Clip", clip);
    ReadClip(json, "None", none);
    ReadClip(json, "Absent", untouched);
    EXPECT_EQ(clip, made);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(untouched, made);
}

TEST(ClipLibrary, PreloadingDecodesEveryNamedClipAheadAndLeavesTheMissingOnesToLoad) {
    ScopedLogCapture log;
    // The key appears at different depths, inside arrays and objects, and day_2 appears twice. The
    // name night_2 stands under another key, so it must not be picked up.
    const nlohmann::ordered_json json = {
        {"Playlists", {{{"Tracks", {{{"Clip", "day_2"}}, {{"Clip", "night_1"}}, {{"Clip", "day_2"}}}}}}},
        {"Clip", "enemy_grow"},
        {"Other", {{"Clip", "never_made"}, {"Name", "night_2"}}}};
    PreloadClips(json, "Clip");
    for (const char* name : {"day_2", "night_1", "enemy_grow"}) {
        // Asks Resources before ClipLibrary::Load runs for this name, because Load would fetch a
        // clip that the preload had missed.
        const auto ready = Resources::Load<const AudioClip>(name);
        ASSERT_NE(ready, nullptr) << name << " was not preloaded";
        EXPECT_EQ(ClipLibrary::Load(name), ready) << name;
    }
    EXPECT_EQ(Resources::Load<const AudioClip>("night_2"), nullptr) << "only members under the key name clips";
    EXPECT_TRUE(log->Entries().empty()) << "a missing name is for Load to report";
    EXPECT_EQ(ClipLibrary::Load("never_made"), nullptr);
    EXPECT_EQ(log->Entries().size(), 1u);
}

}  // namespace
}  // namespace engine
