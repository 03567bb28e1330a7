#pragma once
// A "Main" scene with a context root and one overlay canvas over a 1080x1920 screen (canvas
// point 0,0 is the screen centre 540,960). Controls are built inside world.Build so their
// designer values are set before they wake; pointers are injected through Input, one frame
// per report.

#include <functional>
#include <string>

#include "../QV.Core/root_fixture.h"
#include "QV.Components.UI/register_components_ui_types.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace QV::Components::UI::testing {

inline constexpr engine::Vector2 kScreenCentre{540.0f, 960.0f};

struct ControlsFixture : QV::Core::testing::RootFixture {
    engine::SceneObject* canvasObject = nullptr;

    void SetUp() override {
        RootFixture::SetUp();
        RegisterComponentsUITypes(engine::TypeRegistry::Instance());
        LoadRoot([](QV::Core::QVContextRoot&) {});
        canvasObject = &world.CreateObject("Canvas");
        canvasObject->AddComponent<engine::RectTransform>();
        canvasObject->AddComponent<engine::Canvas>();
        canvasObject->AddComponent<engine::GraphicRaycaster>();
    }

    // An image box centred at `position` in its parent (the canvas by default).
    engine::Image& AddBox(const std::string& name, engine::Vector2 position, engine::Vector2 size,
                          engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = world.CreateObject(name);
        object.GetTransform().SetParent(&(parent ? parent : canvasObject)->GetTransform(), false);
        auto* rect = object.AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return *object.AddComponent<engine::Image>();
    }

    // Builds objects whose components wake together once `build` returns.
    void Build(const std::function<void()>& build) { world.Build(build); }

    void Frames(int count, float seconds = 1.0f / 60.0f) {
        for (int i = 0; i < count; ++i) {
            engine::Input::BeginFrame();
            world.Step(seconds);
        }
    }
    void Report(engine::TouchPhase phase, engine::Vector2 canvasPoint) {
        engine::Input::ReportTouch(1, phase, kScreenCentre + canvasPoint);
        Frames(1);
    }
    void Tap(engine::Vector2 canvasPoint) {
        Report(engine::TouchPhase::Began, canvasPoint);
        Report(engine::TouchPhase::Ended, canvasPoint);
    }
};

}  // namespace QV::Components::UI::testing
