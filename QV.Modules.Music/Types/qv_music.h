#pragma once
// Key of a playlist's track. Parts: playlist, track; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Music {

struct QVMusic final : QV::Core::QVPartsKey<2> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Music
