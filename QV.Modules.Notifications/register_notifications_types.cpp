/*
 * Registers three creatable types, each under the module name and its own kFullTypeName: the
 * binding set-up, the inert model and the designer actions. The controller is not among them,
 * because the binding set-up has the container make it.
 */
#include "QV.Modules.Notifications/register_notifications_types.h"

#include "QV.Modules.Notifications/Events/notifications_module_events.h"
#include "QV.Modules.Notifications/Model/i_notifications_model.h"
#include "QV.Modules.Notifications/Module/qv_notifications_module_bindings_setup.h"
#include "engine/types/type_registry.h"

namespace QV::Modules::Notifications {

void RegisterNotificationsTypes(engine::TypeRegistry& registry) {
    const std::string module = "QV.Modules.Notifications";
    registry.Register<QVNotificationsModuleBindingsSetup>(module, QVNotificationsModuleBindingsSetup::kFullTypeName);
    registry.Register<DefaultNotificationsModel>(module, DefaultNotificationsModel::kFullTypeName);
    registry.Register<NotificationsModuleEvents>(module, NotificationsModuleEvents::kFullTypeName);
}

}  // namespace QV::Modules::Notifications
