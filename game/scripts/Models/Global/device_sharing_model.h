#pragma once
// What the phones' sharing models share: the interface's Share and rating do nothing (the game
// shares its screenshot through the share sheet instead); the one-key Share captures the
// picture and hands it to OnCustomShare listeners, and nothing calls it.

#include "QV.Modules.Sharing/Model/i_sharing_model.h"
#include "engine/core/reflected.h"

namespace MX::Scripts::Models::Global {

class DeviceSharingModel : public engine::Reflected, public QV::Modules::Sharing::SharingModelBase {
public:
    using QVShare = QV::Modules::Sharing::QVShare;

    void Share(const QVShare&, const std::string&, const std::string&) override {}
    void RateUsNative(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
    void RateUsNative(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&, const std::string&) {}
    void Share(const QVShare& share) {
        if (auto picture = GetScreenshot()) Deliver(share, std::move(*picture));
    }
};

}  // namespace MX::Scripts::Models::Global
