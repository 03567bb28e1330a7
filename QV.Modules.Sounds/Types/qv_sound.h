#pragma once
// Key of a sound effect. Parts: group, sound; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Sounds {

struct QVSound final : QV::Core::QVPartsKey<2> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Sounds
