#pragma once
// Key of a configured share. Parts: entry name; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Sharing {

class QVShare final : public QV::Core::QVPartsKey<1> {
public:
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Sharing
