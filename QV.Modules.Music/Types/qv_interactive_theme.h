#pragma once
// Key of an interactive music theme. Parts: theme; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Music {

class QVInteractiveTheme final : public QV::Core::QVPartsKey<1> {
public:
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Music
