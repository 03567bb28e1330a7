/*
 * Binds both notifications interfaces to a single controller, so commands and delay queries work
 * with the same loaded module and model.
 */
#include "QV.Modules.Notifications/Module/qv_notifications_module_bindings_setup.h"

#include "QV.Modules.Notifications/Controller/notifications_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::Notifications {

void QVNotificationsModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<INotificationsData, INotificationsCommand>().To<NotificationsController>().AsSingle();
}

}  // namespace QV::Modules::Notifications
