#pragma once
// The framework's share view: the scene component that owns the share camera and the share
// render texture. At initialization it takes the first camera on its object or below, and,
// when both the camera and the texture exist, disables the camera and registers the texture
// with the sharing service. When the service announces a capture it draws the camera once into
// the texture, makes it the active render target and registers it again; when the capture is
// done it disables the camera. Its subscriptions end when the view is destroyed.
// A subclass sets the content up in Initialize.

#include <memory>

#include "QV.Core/Views/qv_view.h"
#include "QV.Modules.Sharing/Controller/sharing_interfaces.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace QV::Modules::Sharing {

class SharingBaseView : public QV::Core::QVView {
public:
    std::shared_ptr<ISharingListener> SharingListener;
    std::shared_ptr<ISharingData> SharingData;
    // The share render texture (designer data); none by default.
    std::shared_ptr<engine::RenderTexture> Texture;

    void Inject(engine::Injector& in) override;
    engine::Camera* ScreenshotCamera() const { return screenshotCamera_.Get(); }

protected:
    void Init() override;
    virtual void Initialize() = 0;

private:
    void Load();
    void Listen();
    void CreateScreenshot();
    void ScreenshotDone();

    engine::Ref<engine::Camera> screenshotCamera_;
};

}  // namespace QV::Modules::Sharing
