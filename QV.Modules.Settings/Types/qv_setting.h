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

    // The key beside this one ("<key>/Backup") under which a stored value that cannot be read is kept.
    QVSetting Backup() const {
        std::vector<std::string> parts = Names();
        parts.emplace_back("Backup");
        return QVSetting(std::move(parts));
    }
};

}  // namespace QV::Modules::Settings
