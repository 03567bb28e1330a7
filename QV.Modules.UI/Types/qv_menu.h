#pragma once
// Key of a menu of the UI service. Parts: menu name; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::UI {

class QVMenu final : public QV::Core::QVPartsKey<1> {
public:
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::UI
