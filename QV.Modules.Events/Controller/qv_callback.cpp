/*
 * Turns the stored callback type into a short readable name, which the hub uses in its signature
 * errors and its table listing.
 */
#include "QV.Modules.Events/Controller/qv_callback.h"

#include "engine/core/type_name.h"

namespace QV::Modules::Events {

std::string QVCallbackBase::SignatureName() const { return engine::ShortTypeName(Signature()); }

}  // namespace QV::Modules::Events
