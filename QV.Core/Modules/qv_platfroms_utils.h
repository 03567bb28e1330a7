#pragma once
// Which stored platform values apply to the running platform.

#include <stdexcept>

#include "QV.Core/Modules/qv_framework_platforms.h"

namespace QV::Core {

class QVPlatfromsUtils {
public:
    // Any: always; AnyMobile / AnyConsole / AnyEditor: when the engine reports that kind;
    // otherwise (and when that kind is not reported) the value must equal CurrentPlatform,
    // so None is never supported.
    static bool IsSupportingPlatfrom(QVFrameworkPlatforms platform);

    // The running platform; raises std::out_of_range for engine platforms with no framework
    // value (the Linux editor, consoles the framework does not know).
    static QVFrameworkPlatforms CurrentPlatform();
};

}  // namespace QV::Core
