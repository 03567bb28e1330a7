#pragma once
// Key of an interactive music theme. Parts: theme; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Music {

struct QVInteractiveTheme final : QV::Core::QVPartsKey<1> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Music
