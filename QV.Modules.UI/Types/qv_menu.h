#pragma once
// Key of a menu of the UI service. Parts: menu name; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::UI {

struct QVMenu final : QV::Core::QVPartsKey<1> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::UI
