#pragma once
// Sizes the camera on its object from the UI module: Landscape shows UnitsSize world units
// across, Portrait top to bottom, None leaves the camera alone; ScaleFactor multiplies the
// size. Once at initialization, or every frame when onlyOnInit is off.

#include <memory>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.UI/Controller/ui_interfaces.h"
#include "engine/scene/object.h"

namespace engine {
class Camera;
}

namespace QV::Modules::UI {

class QVCameraBridge final : public QV::Core::QVView {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.UI.QVCameraBridge";

    bool onlyOnInit = true;

    // Does nothing without a module asset or a camera.
    void UpdateCamera();
    void Inject(engine::Injector& injector) override;

protected:
    void PreInit() override;
    void Init() override;
    void OnUpdate() override;

private:
    std::shared_ptr<IUIData> UIData;
    std::shared_ptr<UIModule> module_;
    engine::Ref<engine::Camera> camera_;
};

}  // namespace QV::Modules::UI
