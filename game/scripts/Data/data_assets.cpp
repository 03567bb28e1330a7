/*
 * Defines the error report outside the LoadDataAsset template, which keeps log.h out of the
 * header.
 */
#include "game/scripts/Data/data_assets.h"

#include "engine/core/log.h"

namespace MX::Scripts::Data {

void ReportMissingDataAsset(const std::string& name) {
    engine::Log::Error("The data asset '" + name + "' could not be loaded; its defaults are used");
}

}  // namespace MX::Scripts::Data
