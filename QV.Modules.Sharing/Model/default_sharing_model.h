#pragma once
// The sharing model used wherever the module asset names no other: a share captures the
// picture and hands it to OnCustomShare listeners; the texts are not used. Rating does nothing.

#include "QV.Modules.Sharing/Model/i_sharing_model.h"
#include "engine/core/reflected.h"

namespace QV::Modules::Sharing {

class DefaultSharingModel : public engine::Reflected, public SharingModelBase {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Sharing.DefaultSharingModel";

    void Share(const QVShare& share, const std::string& title, const std::string& description) override;
    void RateUsNative(const std::string&, const std::string&, const std::string&, const std::string&,
                      const std::string&) override {}
};

}  // namespace QV::Modules::Sharing
