/*
 * Maps the engine's running platform to the framework's values and tests stored values against it.
 * Group values ask the engine first; the rest, and groups the engine denies, are compared with
 * CurrentPlatform.
 */
#include "QV.Core/Modules/qv_platfroms_utils.h"

#include "engine/core/application.h"

namespace QV::Core {

QVFrameworkPlatforms QVPlatfromsUtils::CurrentPlatform() {
    using engine::RuntimePlatform;
    switch (engine::Application::Platform()) {
        case RuntimePlatform::OSXEditor: return QVFrameworkPlatforms::OSXEditor;
        case RuntimePlatform::OSXPlayer: return QVFrameworkPlatforms::OSX;
        case RuntimePlatform::WindowsPlayer: return QVFrameworkPlatforms::Windows;
        case RuntimePlatform::WindowsEditor: return QVFrameworkPlatforms::WindwosEditor;
        case RuntimePlatform::IPhonePlayer: return QVFrameworkPlatforms::iOS;
        case RuntimePlatform::Android: return QVFrameworkPlatforms::Android;
        case RuntimePlatform::LinuxPlayer: return QVFrameworkPlatforms::Linux;
        case RuntimePlatform::WebGLPlayer: return QVFrameworkPlatforms::WebGL;
        case RuntimePlatform::TvOS: return QVFrameworkPlatforms::tvOS;
        // These two leave the switch and reach the throw below, as no enumerator corresponds to
        // them.
        case RuntimePlatform::LinuxEditor:
        case RuntimePlatform::Switch: break;
    }
    throw std::out_of_range("The running platform has no framework platform value");
}

// Any returns before CurrentPlatform is called, so it also works where that raises. On the Linux
// editor or Switch, a stored Android raises std::out_of_range rather than answering false.
bool QVPlatfromsUtils::IsSupportingPlatfrom(QVFrameworkPlatforms platform) {
    switch (platform) {
        case QVFrameworkPlatforms::Any: return true;
        case QVFrameworkPlatforms::AnyMobile:
            if (engine::Application::IsMobilePlatform()) return true;
            break;
        case QVFrameworkPlatforms::AnyConsole:
            if (engine::Application::IsConsolePlatform()) return true;
            break;
        case QVFrameworkPlatforms::AnyEditor:
            if (engine::Application::IsEditor()) return true;
            break;
        default: break;
    }
    // CurrentPlatform returns no group value, so a group denied above compares unequal here.
    return platform == CurrentPlatform();
}

}  // namespace QV::Core
