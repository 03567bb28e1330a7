#pragma once
// Key of a leaderboard entry. Parts: entry name; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::GameCenter {

struct QVLeaderboard final : QV::Core::QVPartsKey<1> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::GameCenter
