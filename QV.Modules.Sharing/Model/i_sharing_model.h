#pragma once
// The replaceable back-end of the sharing service, chosen by the module asset. A share takes
// the picture that a share view renders into the model's Texture: the model announces the
// capture (OnCreateScreenshot), reads the picture, announces the end (OnScreenshotDone) and
// hands the key and the picture to OnCustomShare listeners.

#include <memory>
#include <string>

#include "QV.Core/Modules/qv_module_base.h"
#include "QV.Modules.Sharing/Types/qv_share.h"
#include "engine/core/signal.h"
#include "engine/platform/bitmap.h"
#include "engine/render/render_texture.h"

namespace QV::Modules::Sharing {

using CustomShareSignal = engine::Signal<const QVShare&, const engine::Bitmap&>;

class ISharingModel : public QV::Core::IQVModel {
public:
    virtual std::shared_ptr<engine::RenderTexture> Texture() const = 0;
    virtual void SetTexture(std::shared_ptr<engine::RenderTexture> texture) = 0;
    virtual engine::Signal<>& OnCreateScreenshot() = 0;
    virtual engine::Signal<>& OnScreenshotDone() = 0;
    virtual CustomShareSignal& OnCustomShare() = 0;

    virtual void Initialize() = 0;
    virtual void Share(const QVShare& share, const std::string& title, const std::string& description) = 0;
    virtual void RateUsNative(const std::string& title, const std::string& text, const std::string& rate,
                              const std::string& later, const std::string& never) = 0;
};

// What every model keeps: the texture, the three events, the last picture taken, and the
// capture itself.
class SharingModelBase : public ISharingModel {
public:
    std::shared_ptr<engine::RenderTexture> Texture() const override { return texture_; }
    void SetTexture(std::shared_ptr<engine::RenderTexture> texture) override { texture_ = std::move(texture); }
    engine::Signal<>& OnCreateScreenshot() override { return onCreateScreenshot_; }
    engine::Signal<>& OnScreenshotDone() override { return onScreenshotDone_; }
    CustomShareSignal& OnCustomShare() override { return onCustomShare_; }

    // The built-in black picture until the first capture.
    void Initialize() override;
    const engine::Bitmap& GeneratedScreenshotTexture() const { return generatedScreenshotTexture_; }

protected:
    // Announces the capture, reads the active render target at the texture's size and
    // announces its end. Nullopt, with a warning and no event at all, when there is no texture;
    // nullopt, with a warning, when nothing readable was drawn into the active target.
    std::optional<engine::Bitmap> GetScreenshot();
    // Keeps the picture as the last one and hands it to OnCustomShare listeners.
    void Deliver(const QVShare& share, engine::Bitmap picture);

private:
    std::shared_ptr<engine::RenderTexture> texture_;
    engine::Signal<> onCreateScreenshot_;
    engine::Signal<> onScreenshotDone_;
    CustomShareSignal onCustomShare_;
    engine::Bitmap generatedScreenshotTexture_;
};

}  // namespace QV::Modules::Sharing
