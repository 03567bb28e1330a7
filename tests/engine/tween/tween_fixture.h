#pragma once
// A world with one object to tween and a float to tween, stepped in exact quarter seconds.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"

namespace engine::testing {

inline constexpr float kQuarter = 0.25f;

struct TweenFixture : ::testing::Test {
    World world;
    SceneObject& object = world.CreateObject("Target");
    Transform& transform = object.GetTransform();
    float value = 0.0f;

    // A linear tween of `value` to `end`, so samples are easy to predict.
    Tween TweenValue(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration).SetEase(Ease::Linear);
    }
    void Steps(int frames, float delta = kQuarter) {
        for (int i = 0; i < frames; ++i) world.Step(delta);
    }
};

}  // namespace engine::testing
