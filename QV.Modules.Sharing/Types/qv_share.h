#pragma once
// Key of a configured share. Parts: entry name; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Sharing {

struct QVShare final : QV::Core::QVPartsKey<1> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Sharing
