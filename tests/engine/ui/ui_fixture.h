#pragma once
// A world with one overlay canvas over a 1080x1920 screen, boxes on it, and pointer input
// injected through Input, one frame per report.

#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine::testing {

struct UIFixture : ::testing::Test {
    World world;
    SceneObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    GraphicRaycaster* raycaster = nullptr;

    void SetUp() override {
        canvasObject = &world.CreateObject("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
        raycaster = canvasObject->AddComponent<GraphicRaycaster>();
    }

    // A box centred at `position` (canvas units from the centre; the screen centre is 540, 960).
    Image& AddBox(const std::string& name, Vector2 position, Vector2 size, Transform* parent = nullptr) {
        SceneObject& object = world.CreateObject(name);
        object.GetTransform().SetParent(parent ? parent : &canvasObject->GetTransform(), false);
        auto* rect = object.AddComponent<RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return *object.AddComponent<Image>();
    }

    void Frame() {
        Input::BeginFrame();
        world.Step(1.0f / 60.0f);
    }
    void Report(TouchPhase phase, Vector2 screen, int finger = 1) {
        Input::ReportTouch(finger, phase, screen);
        Frame();
    }
    void Tap(Vector2 screen) {
        Report(TouchPhase::Began, screen);
        Report(TouchPhase::Ended, screen);
    }
};

}  // namespace engine::testing
