#pragma once
// What the sharing service offers: its asset and the share texture (ISharingData), sharing and
// the native rating dialog (ISharingCommand), and the capture events (ISharingListener). One
// SharingController stands behind all three and hands everything to its current model.

#include <memory>
#include <string>

#include "QV.Modules.Sharing/Model/i_sharing_model.h"

namespace QV::Modules::Sharing {

struct SharingModule;

class ISharingData {
public:
    virtual ~ISharingData() = default;
    // nullptr when the asset is missing from the resources.
    virtual std::shared_ptr<const SharingModule> Module() const = 0;
    // The model's share texture, read and written through.
    virtual std::shared_ptr<engine::RenderTexture> Texture() const = 0;
    virtual void SetTexture(std::shared_ptr<engine::RenderTexture> texture) = 0;
};

class ISharingCommand {
public:
    virtual ~ISharingCommand() = default;
    // Without a share texture this logs a warning and does nothing (no event, no picture).
    virtual void Share(const QVShare& share, const std::string& title, const std::string& description) = 0;
    virtual void RateUsNative(const std::string& title, const std::string& text, const std::string& rate,
                              const std::string& later, const std::string& never) = 0;
};

// Each list starts empty; a subscription ends with its Connection. A share raises
// OnCreateScreenshot, then OnScreenshotDone, then OnCustomShare with the key and the picture.
class ISharingListener {
public:
    virtual ~ISharingListener() = default;
    virtual engine::Signal<>& OnCreateScreenshot() = 0;
    virtual engine::Signal<>& OnScreenshotDone() = 0;
    virtual CustomShareSignal& OnCustomShare() = 0;
};

}  // namespace QV::Modules::Sharing
