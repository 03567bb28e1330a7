#pragma once
// Key of a playlist. Parts: playlist; the default key is none.

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Music {

class QVPlaylist final : public QV::Core::QVPartsKey<1> {
public:
    using QVPartsKey::QVPartsKey;
};

}  // namespace QV::Modules::Music
