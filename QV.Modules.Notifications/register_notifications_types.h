#pragma once

namespace engine {
class TypeRegistry;
}

namespace QV::Modules::Notifications {

// Registers the notifications module's creatable types under "QV.Modules.Notifications".
void RegisterNotificationsTypes(engine::TypeRegistry& registry);

}  // namespace QV::Modules::Notifications
