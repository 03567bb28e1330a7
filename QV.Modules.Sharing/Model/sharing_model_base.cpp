/*
 * Holds the capture that sharing models build on. The model draws nothing itself: listeners of
 * OnCreateScreenshot render and set the active target, and the model then copies that target's
 * pixels.
 */
#include "QV.Modules.Sharing/Model/i_sharing_model.h"

#include "engine/core/log.h"

namespace QV::Modules::Sharing {
namespace {

// The engine's built-in black texture.
engine::Bitmap BlackTexture() {
    constexpr int kSize = 4;
    std::vector<std::uint8_t> pixels(kSize * kSize * 4, 0);
    // Four bytes a pixel with alpha last: of the 64 bytes, offsets 3, 7 and so on up to 63 become
    // opaque.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    return engine::Bitmap(kSize, kSize, std::move(pixels));
}

}  // namespace

void SharingModelBase::Initialize() { generatedScreenshotTexture_ = BlackTexture(); }

std::optional<engine::Bitmap> SharingModelBase::GetScreenshot() {
    if (!texture_) {
        engine::Log::Warning("[QV] - [Sharing] - No share texture is set (no share view has started); nothing is shared");
        return std::nullopt;
    }
    onCreateScreenshot_.Emit();
    const auto target = engine::RenderTexture::Active();
    std::optional<engine::Bitmap> picture;
    // An active target of another size is refused, since it cannot be the share texture.
    if (target && target->Pixels() && target->Width() == texture_->Width() && target->Height() == texture_->Height()) {
        picture = *target->Pixels();
    } else {
        engine::Log::Warning("[QV] - [Sharing] - Nothing was drawn into the share texture; nothing is shared");
    }
    // Raised after a failed read too, so listeners can undo what they did at the start.
    onScreenshotDone_.Emit();
    return picture;
}

void SharingModelBase::Deliver(const QVShare& share, engine::Bitmap picture) {
    // Stored first, so handlers get a reference to the kept picture, which the next delivery
    // overwrites.
    generatedScreenshotTexture_ = std::move(picture);
    onCustomShare_.Emit(share, generatedScreenshotTexture_);
}

}  // namespace QV::Modules::Sharing
