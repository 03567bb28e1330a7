/*
 * Shares a captured screenshot natively, then with listeners; without a picture neither happens.
 */
#include "game/scripts/Models/Linux/sharing_model_linux.h"

#include "engine/native/native_services.h"

namespace MX::Scripts::Models::Linux {

void SharingModel_Linux::Share(const QV::Modules::Sharing::QVShare& share, const std::string& title,
                               const std::string& description) {
    auto picture = GetScreenshot();
    if (!picture) return;
    engine::native::NativeServices::Current().Share().ShareImage(title, description, *picture);
    // Comes last because it moves the picture that ShareImage reads.
    Deliver(share, std::move(*picture));
}

}  // namespace MX::Scripts::Models::Linux
