#pragma once
// Key of a configured scene. Parts: scene name; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Scenes {

class QVScene final : public QV::Core::QVPartsKey<1> {
public:
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Scenes
