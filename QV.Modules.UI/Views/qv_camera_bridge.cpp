/*
 * Derives the orthographic size of the camera on the same object from the UI module's settings.
 * Init fetches the module and sizes once; OnUpdate repeats it only when onlyOnInit is off.
 */
#include "QV.Modules.UI/Views/qv_camera_bridge.h"

#include "QV.Core/Modules/qv_modules_utils.h"
#include "engine/di/container.h"
#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace QV::Modules::UI {

void QVCameraBridge::Inject(engine::Injector& injector) {
    QVView::Inject(injector);
    injector.Member(UIData);
}

void QVCameraBridge::PreInit() { camera_ = GetSceneObject().GetComponent<engine::Camera>(); }

void QVCameraBridge::Init() {
    module_ = UIData->Module();
    UpdateCamera();
}

void QVCameraBridge::OnUpdate() {
    if (!onlyOnInit) UpdateCamera();
}

void QVCameraBridge::UpdateCamera() {
    // Fills in whatever is still unset, so a call made before PreInit or Init can work too.
    if (!module_) module_ = QV::Core::QVModulesUtils::LoadModule<UIModule>();
    if (!camera_) camera_ = GetSceneObject().GetComponent<engine::Camera>();
    if (!module_ || !camera_) return;
    switch (module_->Constraint) {
        case Constraint::None: return;
        case Constraint::Landscape:
            // Orthographic size is half the visible height, so the wanted width is divided by the
            // aspect: 16 units at scale 1 and aspect 2 give 4, which is 8 high and 16 across.
            camera_->orthographicSize = module_->ScaleFactor * module_->UnitsSize * 0.5f / camera_->Aspect();
            return;
        case Constraint::Portrait: break;
    }
    camera_->orthographicSize = module_->ScaleFactor * module_->UnitsSize * 0.5f;
}

}  // namespace QV::Modules::UI
