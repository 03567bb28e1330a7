/*
 * Picks the store link by running platform, asks the native share service to open it, and then
 * sets the rated flag.
 */
#include "game/scripts/UI/PopUps/store_rating.h"

#include "engine/core/application.h"
#include "engine/native/native_services.h"
#include "engine/native/share_intent.h"

namespace MX::Scripts::UI {

void RateGame(const StorePages& pages, QV::Modules::Settings::ISettingsCommand& settings,
              const Data::GameSettingsData& keys) {
    const auto platform = engine::Application::Platform();
    if (platform == engine::RuntimePlatform::IPhonePlayer) {
        engine::native::NativeServices::Current().Share().OpenLink(pages.iOSRatingURI);
    } else if (platform == engine::RuntimePlatform::Android) {
        engine::native::NativeServices::Current().Share().OpenLink(pages.AndroidRatingURI);
    }
    // Set without waiting for any result from the store, so it records the press rather than a
    // finished rating.
    settings.SetBool(keys.RateUsShowedSetting, true);
}

}  // namespace MX::Scripts::UI
