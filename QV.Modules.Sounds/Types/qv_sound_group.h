#pragma once
// Key of a group of sound effects. Parts: group; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Sounds {

struct QVSoundGroup final : QV::Core::QVPartsKey<1> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Sounds
