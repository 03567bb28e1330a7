#pragma once
// The sharing service. Created by the container; its start (after injection) loads
// "SharingModule", makes the model the asset picks for the running platform (the default
// model when it cannot), relays the model's three events to its own and initializes it.

#include <memory>

#include "QV.Modules.Sharing/Controller/sharing_interfaces.h"
#include "QV.Modules.Sharing/Module/sharing_module.h"
#include "engine/di/injectable.h"

namespace QV::Modules::Sharing {

class SharingController final : public ISharingData, public ISharingCommand, public ISharingListener, public engine::Injectable {
public:
    void Inject(engine::Injector& in) override;
    void Init();

    std::shared_ptr<const SharingModule> Module() const override { return module_; }
    std::shared_ptr<engine::RenderTexture> Texture() const override { return model_->Texture(); }
    void SetTexture(std::shared_ptr<engine::RenderTexture> texture) override { model_->SetTexture(std::move(texture)); }
    const std::shared_ptr<ISharingModel>& Model() const { return model_; }

    void Share(const QVShare& share, const std::string& title, const std::string& description) override {
        model_->Share(share, title, description);
    }
    void RateUsNative(const std::string& title, const std::string& text, const std::string& rate, const std::string& later,
                      const std::string& never) override {
        model_->RateUsNative(title, text, rate, later, never);
    }

    engine::Signal<>& OnCreateScreenshot() override { return onCreateScreenshot_; }
    engine::Signal<>& OnScreenshotDone() override { return onScreenshotDone_; }
    CustomShareSignal& OnCustomShare() override { return onCustomShare_; }

private:
    std::shared_ptr<const SharingModule> module_;
    engine::Signal<> onCreateScreenshot_;
    engine::Signal<> onScreenshotDone_;
    CustomShareSignal onCustomShare_;
    std::shared_ptr<ISharingModel> model_;
    engine::Connection relays_[3];
};

}  // namespace QV::Modules::Sharing
