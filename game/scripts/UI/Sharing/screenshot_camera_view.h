#pragma once
// The share camera: on its object, beside a camera that draws only the sharing layout. When a
// capture is asked for, the next frame draws that camera into its render texture, copies the
// picture (opaque RGB) and hands it to the platform's share sheet (on the desktop, a PNG in the
// pictures folder). Asking again before that frame captures once.

#include <memory>

#include "QV.Core/Views/qv_view.h"
#include "engine/render/render_texture.h"

namespace MX::Scripts::UI {

class ScreenshotCameraView final : public QV::Core::QVView {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.UI.ScreenshotCameraView";

    std::shared_ptr<engine::RenderTexture> renderTexture;  // designer-set

    void CreateScreenshot() { createScreenshot = true; }
    bool CaptureRequested() const { return createScreenshot; }

protected:
    void OnLateUpdate() override;

private:
    bool createScreenshot = false;
};

}  // namespace MX::Scripts::UI
