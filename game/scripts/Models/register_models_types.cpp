#include "game/scripts/Models/register_models_types.h"

#include "game/scripts/Models/Global/settings_model.h"
#include "engine/types/type_registry.h"

namespace MX::Scripts::Models {

void RegisterModelsTypes(engine::TypeRegistry& registry) {
    registry.Register<Global::SettingsModel>("MX.Scripts", Global::SettingsModel::kFullTypeName);
}

}  // namespace MX::Scripts::Models
