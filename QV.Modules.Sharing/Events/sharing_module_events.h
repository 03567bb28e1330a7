#pragma once
// The sharing module's designer action: "Share", with a SharingModuleEventParameters record
// naming the share; it shares with two empty texts.

#include <memory>

#include <nlohmann/json_fwd.hpp>

#include "QV.Core/Actions/qv_module_events_base.h"
#include "QV.Modules.Sharing/Controller/sharing_interfaces.h"

namespace QV::Modules::Sharing {

struct SharingModuleEventParameters {
    QVShare Share;
};
// {"Share": {"name": ..., "names": [...]}}; an absent member keeps the none key.
void from_json(const nlohmann::ordered_json& json, SharingModuleEventParameters& parameters);

class SharingModuleEvents final : public QV::Core::QVModuleEventsBase {
public:
    static constexpr const char* kFullTypeName = "QV.Modules.Sharing.SharingModuleEvents";

    SharingModuleEvents();
    void Inject(engine::Injector& in) override;

    std::shared_ptr<ISharingCommand> SharingCommand;
};

}  // namespace QV::Modules::Sharing
