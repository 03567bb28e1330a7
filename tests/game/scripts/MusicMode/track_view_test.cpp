/*
 * Drives one TrackView row against a faked music mode and reads the result from the row's two
 * labels and from the fake's list of calls. The fixture binds the fake before it adds the
 * component, wires the labels by hand and lets one frame pass before a test touches the row.
 * Records go in through SetupTrackView, and later progress arrives through onUpdateTrackData.
 */
#include "game/scripts/MusicMode/track_view.h"

#include <gtest/gtest.h>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"
#include "tests/game/scripts/MusicMode/fake_music_mode.h"
#include "tests/game/scripts/playfield_fixture.h"

namespace MX::Scripts::MusicMode {
namespace {

struct TrackViewTest : Scripts::testing::PlayfieldFixture {
    std::shared_ptr<testing::FakeMusicMode> musicMode = std::make_shared<testing::FakeMusicMode>();
    TrackView* row = nullptr;

    void SetUp() override {
        PlayfieldFixture::SetUp();
        root->Container().Bind<IMusicModeData, IMusicModeCommand, IMusicModeListener>().FromInstance(musicMode);
        engine::SceneObject& object = world.CreateObject("Row");
        row = object.AddComponent<TrackView>();
        row->TitleText = world.CreateObject("Title").AddComponent<engine::Label>();
        row->ProgressText = world.CreateObject("Progress").AddComponent<engine::Label>();
        Frame();
    }
    static TrackPtr Track(const std::string& id, const std::string& title, float progress) {
        auto track = std::make_shared<TrackContainer>();
        track->TrackId = id;
        track->Title = title;
        track->Progress = progress;
        return track;
    }
};

TEST_F(TrackViewTest, ShowsTheTitleAsPlainTextAndTheProgressWithOneDecimal) {
    EXPECT_EQ(row->ProgressText->Text(), "0.0%");  // the empty record it starts with
    const struct {
        float progress;
        const char* shown;
    } cases[] = {  // 99.95f lies just below 99.95
        {0.0f, "0.0%"}, {12.34f, "12.3%"}, {99.95f, "99.9%"}, {100.0f, "100.0%"}};
    for (const auto& c : cases) {
        row->SetupTrackView(Track("id", "<b>Loud</b> & clear", c.progress));
        EXPECT_EQ(row->ProgressText->Text(), c.shown) << c.progress;
    }
    EXPECT_EQ(row->TitleText->Text(), "<b>Loud</b> & clear");
    EXPECT_FALSE(row->TitleText->richText);
}

TEST_F(TrackViewTest, TakesReportedProgressOnlyForItsOwnTrack) {
    const TrackPtr mine = Track("mine", "Mine", 10.0f);
    row->SetupTrackView(mine);
    // The report for "other" must leave 10.0% standing. The next report is a new object that
    // shares only the id with the row's record, so the match goes by TrackId and not by pointer.
    musicMode->onUpdateTrackData.Emit(Track("other", "Other", 80.0f));
    EXPECT_EQ(row->ProgressText->Text(), "10.0%");
    musicMode->onUpdateTrackData.Emit(Track("mine", "Mine", 42.0f));
    EXPECT_EQ(row->ProgressText->Text(), "42.0%");
    // The row writes the reported progress into the very record it was given, so whoever else
    // holds that record sees 42 as well.
    EXPECT_EQ(mine->Progress, 42.0f);
}

TEST_F(TrackViewTest, OpensAndDeletesItsTrackAndTheRowGoes) {
    row->SetupTrackView(Track("t1", "Song", 0.0f));
    row->OpenTrack();
    // Taken while the row still exists: the reference turns false once the object is destroyed,
    // which a plain pointer could not show.
    engine::Ref<engine::SceneObject> object = &row->GetSceneObject();
    row->DeleteTrack();
    Frame();
    EXPECT_EQ(musicMode->calls, (std::vector<std::string>{"LoadTrack t1", "DeleteTrack t1"}));
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace MX::Scripts::MusicMode
