#pragma once
// Key of a playlist. Parts: playlist; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Music {

struct QVPlaylist final : QV::Core::QVPartsKey<1> {
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Music
