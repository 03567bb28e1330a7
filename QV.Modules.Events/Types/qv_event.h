#pragma once
// Key of a designer-named event of the event hub. Parts: group, event; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Events {

struct QVEvent final : QV::Core::QVPartsKey<2> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Events
