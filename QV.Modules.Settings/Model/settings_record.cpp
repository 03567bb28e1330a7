/*
 * Logs the two record failures, each with the key and the exception's text; the calling templates
 * then return nullopt. Keeping the bodies here spares the header the debug include.
 */
#include "QV.Modules.Settings/Model/settings_record.h"

#include "QV.Core/Debug/qv_debug.h"

namespace QV::Modules::Settings {

void WarnRecordNotWritten(const std::string& key, const std::exception& error) {
    QV::Core::QVDebug::LogWarningFormat("[QV] - [Settings] - The record for '{0}' was not stored: {1}", key, error.what());
}

void WarnRecordNotRead(const std::string& key, const std::exception& error) {
    QV::Core::QVDebug::LogWarningFormat(
        "[QV] - [Settings] - The record under '{0}' could not be read and counts as none: {1}", key, error.what());
}

}  // namespace QV::Modules::Settings
