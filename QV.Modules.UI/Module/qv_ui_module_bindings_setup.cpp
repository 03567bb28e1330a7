/*
 * Maps four interfaces to one UIController, so views registered through IUIHelper are the ones
 * IUICommand fades.
 */
#include "QV.Modules.UI/Module/qv_ui_module_bindings_setup.h"

#include "QV.Modules.UI/Controller/ui_controller.h"
#include "engine/di/container.h"

namespace QV::Modules::UI {

void QVUIModuleBindingsSetup::SetupBindings(engine::Container& container) {
    container.Bind<IUIData, IUICommand, IUIListener, IUIHelper>().To<UIController>().AsSingle();
}

}  // namespace QV::Modules::UI
