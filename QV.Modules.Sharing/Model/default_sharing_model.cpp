/*
 * Delivers only when the capture gave a picture, so a failed capture raises no OnCustomShare.
 */
#include "QV.Modules.Sharing/Model/default_sharing_model.h"

namespace QV::Modules::Sharing {

void DefaultSharingModel::Share(const QVShare& share, const std::string&, const std::string&) {
    if (auto picture = GetScreenshot()) Deliver(share, std::move(*picture));
}

}  // namespace QV::Modules::Sharing
