#pragma once
// Key of a configured scene. Parts: scene name; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Scenes {

struct QVScene final : QV::Core::QVPartsKey<1> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Scenes
