#pragma once
// Key of a local notification entry. Parts: entry name; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Notifications {

struct QVNotification final : QV::Core::QVPartsKey<1> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Notifications
