#pragma once
// Key of a pop-up of the UI service. Parts: pop-up name; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::UI {

struct QVPopUp final : QV::Core::QVPartsKey<1> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::UI
