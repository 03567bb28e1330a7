/*
 * Checks how the axis of a held stick becomes single moves through a list, and how a move picks
 * the entry to go to. One navigation object is stepped through scripted axis values at a fixed
 * frame time, so what it remembers from earlier frames decides each result. Choosing the entry is
 * a static call that needs just the list, the current entry and the step.
 */
#include "game/rhythm/import/list_navigation.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace MX::Rhythm {
namespace {

// The moves of a held axis, frame by frame at 60 frames a second.
std::vector<int> Moves(ListNavigation& navigation, const std::vector<float>& axis) {
    std::vector<int> moves;
    for (const float value : axis) moves.push_back(navigation.Step(value, 1.0f / 60.0f));
    return moves;
}

TEST(ListNavigation, APushMovesOnceAndAHoldRepeatsAfterAPause) {
    ListNavigation navigation;
    EXPECT_EQ(Moves(navigation, {0.0f, -1.0f, -1.0f, 0.0f, -1.0f, 1.0f, 0.4f, -0.6f}),
              (std::vector<int>{0, 1, 0, 0, 1, -1, 0, 1}))
        << "down moves to the next entry, up to the one before; a slight tilt does nothing";

    // Held down: at once, then after 0.4 s (24 frames), then every 0.1 s (6 frames).
    std::vector<float> held(60, -1.0f);
    // The neutral first frame shifts the indices by one: the push lands on frame 1 and the first
    // repeat on 1 + 24 = 25.
    held.insert(held.begin(), 0.0f);
    std::vector<int> frames;
    const std::vector<int> moves = Moves(navigation, held);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        if (moves[i] != 0) frames.push_back(static_cast<int>(i));
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 25, 31, 37, 43, 49, 55}));
}

TEST(ListNavigation, TheNextEntryStaysWithinTheListAndStartsAtTheTop) {
    engine::World world;
    std::vector<engine::SceneObject*> order;
    for (const char* name : {"a", "b", "c"}) order.push_back(&world.CreateObject(name));
    // An object outside the list counts as no current entry, like null, so even a step of -1 lands
    // on the first entry.
    engine::SceneObject& elsewhere = world.CreateObject("elsewhere");
    const struct {
        const engine::SceneObject* from;
        int step;
        const engine::SceneObject* to;
    } cases[] = {
        {order[0], 1, order[1]}, {order[1], -1, order[0]}, {order[0], -1, order[0]},
        {order[2], 1, order[2]}, {nullptr, 1, order[0]},   {&elsewhere, -1, order[0]},
    };
    for (const auto& c : cases) EXPECT_EQ(ListNavigation::Next(order, c.from, c.step), c.to);
    EXPECT_EQ(ListNavigation::Next({}, order[0], 1), nullptr);
}

}  // namespace
}  // namespace MX::Rhythm
