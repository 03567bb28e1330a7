#pragma once
// Key of an object pool. Parts: pool; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Pools {

struct QVPool final : QV::Core::QVPartsKey<1> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Pools
