/*
 * Enters the game's models in the type registry, each under the shared module name and the full
 * type name its class declares. Models for all platforms are registered unconditionally, so this
 * code makes no choice between them. A new model needs its header included above, because Register
 * takes the class as a template argument, and a line of its own below.
 */
#include "game/scripts/Models/register_models_types.h"

#include "engine/types/type_registry.h"
#include "game/scripts/Models/Android/game_center_model_android.h"
#include "game/scripts/Models/Android/notifications_model_android.h"
#include "game/scripts/Models/Android/sharing_model_android.h"
#include "game/scripts/Models/Global/ads_model.h"
#include "game/scripts/Models/Global/settings_model.h"
#include "game/scripts/Models/Linux/sharing_model_linux.h"
#include "game/scripts/Models/iOS/game_center_model_ios.h"
#include "game/scripts/Models/iOS/notifications_model_ios.h"
#include "game/scripts/Models/iOS/sharing_model_ios.h"

namespace MX::Scripts::Models {

void RegisterModelsTypes(engine::TypeRegistry& registry) {
    const std::string module = "MX.Scripts";
    // The kFullTypeName strings act as data: after a change, an asset that names the model by the
    // old string would no longer match.
    registry.Register<Global::SettingsModel>(module, Global::SettingsModel::kFullTypeName);
    registry.Register<Global::AdsModel>(module, Global::AdsModel::kFullTypeName);
    registry.Register<Android::GameCenterModel_Android>(module, Android::GameCenterModel_Android::kFullTypeName);
    registry.Register<iOS::GameCenterModel_iOS>(module, iOS::GameCenterModel_iOS::kFullTypeName);
    registry.Register<Android::NotificationsModel_Android>(module, Android::NotificationsModel_Android::kFullTypeName);
    registry.Register<iOS::NotificationsModel_iOS>(module, iOS::NotificationsModel_iOS::kFullTypeName);
    registry.Register<Android::SharingModel_Android>(module, Android::SharingModel_Android::kFullTypeName);
    registry.Register<iOS::SharingModel_iOS>(module, iOS::SharingModel_iOS::kFullTypeName);
    registry.Register<Linux::SharingModel_Linux>(module, Linux::SharingModel_Linux::kFullTypeName);
}

}  // namespace MX::Scripts::Models
