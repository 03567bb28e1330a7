#pragma once
// Key of one persisted value of the settings store. Parts: the setting path parts; the default key is none.

#include <string>
#include <utility>
#include <vector>

#include "QV.Core/Types/qv_type_base.h"

namespace QV::Modules::Settings {

class QVSetting final : public QV::Core::QVTypeBase {
public:
    QVSetting() = default;  // the none key
    explicit QVSetting(std::vector<std::string> parts) : QVTypeBase(std::move(parts)) {}
};

}  // namespace QV::Modules::Settings
