#pragma once
// Key of an interactive music track. Parts: theme, track; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Music {

struct QVInteractiveMusic final : QV::Core::QVPartsKey<2> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Music
