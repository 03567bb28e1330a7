#pragma once
// Key of a group of sound effects. Parts: group; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Sounds {

class QVSoundGroup final : public QV::Core::QVPartsKey<1> {
public:
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Sounds
