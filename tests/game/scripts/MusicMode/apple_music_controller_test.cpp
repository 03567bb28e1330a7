/*
 * Puts two AppleMusicController components into one scene and checks that the first stays as the
 * instance while the second goes away with its object. The surviving one then has its native
 * callbacks called directly, and the log line of each is compared with the expected text.
 */
#include "game/scripts/MusicMode/apple_music_controller.h"

#include <gtest/gtest.h>

#include "engine/core/capturing_log_sink.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace MX::Scripts::MusicMode {
namespace {

TEST(AppleMusicController, IsOnePerSceneAndLogsWhatTheNativeSideReports) {
    engine::World world;
    auto* controller = world.CreateObject("Apple Music").AddComponent<AppleMusicController>();
    // Held as a Ref because the object is destroyed during the step; a Ref then tests false, where
    // a raw pointer would dangle.
    const engine::Ref<AppleMusicController> second = world.CreateObject("Apple Music").AddComponent<AppleMusicController>();
    world.Step(0.01f);
    EXPECT_EQ(AppleMusicController::instance(), controller);
    EXPECT_FALSE(second) << "its object is gone";

    engine::ScopedLogCapture log;
    controller->QueryAppleMusic("1440857781");  // the bridge does nothing
    controller->StopAppleMusic();
    const struct {
        void (AppleMusicController::*callback)(const std::string&);
        const char* line;
    } cases[] = {
        {&AppleMusicController::DidReceiveResponse, "v"},
        {&AppleMusicController::ExtractTitle, "Title: v"},
        {&AppleMusicController::ExtractArtist, "Artist: v"},
        {&AppleMusicController::ExtractAlbumTitle, "Album title: v"},
        {&AppleMusicController::ExtractGenre, "Genre: v"},
        {&AppleMusicController::ExtractLyrics, "Lyrics: v"},
        {&AppleMusicController::ExtractDuration, "Duration: v"},
    };
    for (const auto& c : cases) {
        (controller->*c.callback)("v");
        // Stops the test here, since back() on an empty list is undefined.
        ASSERT_FALSE(log->Entries().empty());
        EXPECT_EQ(log->Entries().back().message, c.line);
    }
    // One entry per callback also proves that the query and the stop above logged nothing.
    EXPECT_EQ(log->Entries().size(), std::size(cases));
}

}  // namespace
}  // namespace MX::Scripts::MusicMode
