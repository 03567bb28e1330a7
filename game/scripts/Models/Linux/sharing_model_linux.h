#pragma once
// The desktop's sharing model: a share captures the picture like the default model, saves it
// through the native share sheet (a PNG under the pictures folder, with a notice naming it)
// and hands it to OnCustomShare listeners. Rating does nothing.

#include "QV.Modules.Sharing/Model/default_sharing_model.h"

namespace MX::Scripts::Models::Linux {

class SharingModel_Linux final : public QV::Modules::Sharing::DefaultSharingModel {
public:
    static constexpr const char* kFullTypeName = "MX.Scripts.Models.Linux.SharingModel_Linux";

    void Share(const QV::Modules::Sharing::QVShare& share, const std::string& title, const std::string& description) override;
};

}  // namespace MX::Scripts::Models::Linux
