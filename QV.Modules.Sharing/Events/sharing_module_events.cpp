/*
 * Turns the designer action "Share" into a call on the sharing service, with the share key read
 * from the action's JSON parameters.
 */
#include "QV.Modules.Sharing/Events/sharing_module_events.h"

#include <nlohmann/json.hpp>

#include "QV.Core/Values/json_fields.h"
#include "engine/di/container.h"

namespace QV::Modules::Sharing {

void from_json(const nlohmann::ordered_json& json, SharingModuleEventParameters& parameters) {
    QV::Core::ReadField(json, "Share", parameters.Share);
}

SharingModuleEvents::SharingModuleEvents() {
    // The lambda captures this and reads SharingCommand when the action runs, so the action can be
    // added before Inject has filled the member.
    AddAction<SharingModuleEventParameters>(
        "Share", [this](const SharingModuleEventParameters& p) { SharingCommand->Share(p.Share, "", ""); });
}

void SharingModuleEvents::Inject(engine::Injector& in) { in.Member(SharingCommand); }

}  // namespace QV::Modules::Sharing
