#pragma once
// Key of one pooled object template. Parts: pool, object; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Pools {

struct QVPrefab final : QV::Core::QVPartsKey<2> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Pools
