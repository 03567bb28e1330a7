/*
 * Activates an object whose first component activates a second object from inside its own
 * OnEnable, then reverses it through OnDisable. The journal shows the inner switch running to its
 * end in the middle of the outer one, with no call lost or doubled.
 */
#include <gtest/gtest.h>

#include "engine/scene/world.h"
#include "life_recorder.h"

namespace engine {
namespace {

using testing::Journal;
using testing::LifeRecorder;

// Switches another object on when enabled and off when disabled.
class Switcher : public Component {
public:
    // Must be set before the first activation, as both life calls use it unchecked.
    SceneObject* other = nullptr;

protected:
    void OnEnable() override { other->SetActive(true); }
    void OnDisable() override { other->SetActive(false); }
};

TEST(NestedActivation, ALifeCallThatSwitchesAnotherObjectLeavesTheOuterSwitchWhole) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    SceneObject& other = world.CreateObject("Other");
    other.SetActive(false);
    for (const char* label : {"o1", "o2", "o3", "o4"}) other.AddComponent<LifeRecorder>(journal, label);
    SceneObject& outer = world.CreateObject("Outer");
    outer.SetActive(false);
    // Added first, so its OnEnable runs ahead of those of a and b.
    outer.AddComponent<Switcher>()->other = &other;
    outer.AddComponent<LifeRecorder>(journal, "a");
    outer.AddComponent<LifeRecorder>(journal, "b");

    outer.SetActive(true);
    // Outer's Awakes all finish before Switcher's OnEnable starts the inner switch, which is why
    // a.OnEnable comes after o4.OnEnable.
    EXPECT_EQ(journal, (Journal{"a.Awake", "b.Awake", "o1.Awake", "o2.Awake", "o3.Awake", "o4.Awake", "o1.OnEnable",
                                "o2.OnEnable", "o3.OnEnable", "o4.OnEnable", "a.OnEnable", "b.OnEnable"}));
    journal.clear();
    outer.SetActive(false);
    EXPECT_EQ(journal, (Journal{"o1.OnDisable", "o2.OnDisable", "o3.OnDisable", "o4.OnDisable", "a.OnDisable",
                                "b.OnDisable"}));
}

}  // namespace
}  // namespace engine
