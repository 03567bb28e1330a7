/*
 * Turns byte arrays into text and back around the inherited SetString and GetString, which do the
 * storing.
 */
#include "QV.Modules.Settings/Model/qv_default_settings_model.h"

#include "QV.Core/Debug/qv_debug.h"

namespace QV::Modules::Settings {

void QVDefaultSettingsModel::Initialize() { QV::Core::QVDebug::Log("Initialize Default Settings Model"); }

void QVDefaultSettingsModel::SetBytes(const std::string& key, const ByteArray& value) {
    SetString(key, value ? BytesToText(*value) : std::string());
}

ByteArray QVDefaultSettingsModel::GetBytes(const std::string& key) {
    const std::string text = GetString(key);
    // The array {0} gives a text of one character, so it passes this test and comes back as {0}.
    if (text.empty()) return std::nullopt;
    return TextToBytes(text);
}

}  // namespace QV::Modules::Settings
