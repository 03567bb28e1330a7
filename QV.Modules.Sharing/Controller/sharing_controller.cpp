/*
 * Starts the sharing service and joins the chosen model's events to the service's own signals.
 * Listeners subscribe to the controller and need not know which model stands behind it.
 */
#include "QV.Modules.Sharing/Controller/sharing_controller.h"

#include "QV.Core/Modules/qv_modules_utils.h"
#include "QV.Modules.Sharing/Model/default_sharing_model.h"

namespace QV::Modules::Sharing {

void SharingController::Inject(engine::Injector& in) {
    in.PostInject([this] { Init(); });
}

void SharingController::Init() {
    module_ = QV::Core::QVModulesUtils::LoadModule<SharingModule>();
    model_ = QV::Core::QVModulesUtils::ModelOrDefault<ISharingModel, DefaultSharingModel>(module_.get(), "sharing");
    // Connected before Initialize, so an event that the model raises while it initializes already
    // reaches the controller's listeners.
    relays_[0] = model_->OnCreateScreenshot().Connect([this] { onCreateScreenshot_.Emit(); });
    relays_[1] = model_->OnScreenshotDone().Connect([this] { onScreenshotDone_.Emit(); });
    relays_[2] = model_->OnCustomShare().Connect(
        [this](const QVShare& share, const engine::Bitmap& picture) { onCustomShare_.Emit(share, picture); });
    model_->Initialize();
}

}  // namespace QV::Modules::Sharing
