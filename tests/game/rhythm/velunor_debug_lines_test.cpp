#include <gtest/gtest.h>

#include "engine/render/debug_lines.h"
#include "tests/game/rhythm/velunor_fixture.h"

namespace MX::Rhythm::Fixtures {
namespace {

TEST_F(VelunorTest, TheDebugLinesShowTheBandsOnsetsAndBeatsOfALoadedSongOnly) {
    auto& lines = world.Service<engine::DebugLines>();
    velunor->DrawDebugLines();
    EXPECT_EQ(lines.Count(), 0u) << "no song";

    velunor->setPreCalculate(true);
    velunor->NewSong(ClickClip("clicks", 900));
    StepUntilLoaded();
    velunor->DrawDebugLines();
    // Four bands of 200 frames (two curves and a base line each), the onsets, the beats, the position.
    const std::size_t curves = 4u * (2u * 200u + 1u) + 1u;
    EXPECT_GT(lines.Count(), curves + 10u) << "a click every 15 frames has onsets in every band";
}

}  // namespace
}  // namespace MX::Rhythm::Fixtures
