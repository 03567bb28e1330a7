#pragma once
// Key of one pooled object template. Parts: pool, object; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Pools {

class QVPrefab final : public QV::Core::QVPartsKey<2> {
public:
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Pools
