#include "QV.Core/Debug/qv_debug.h"

#include "QV.Core/Root/qv_context_root.h"
#include "QV.Core/Setup/qv_preferences.h"
#include "engine/core/application.h"
#include "engine/resources/resources.h"

namespace QV::Core {

bool QVDebug::IsDebug() {
    if (engine::Application::IsEditor()) {
        auto preferences = engine::Resources::Load<QVPreferences>("QVPreferences");
        return preferences && preferences->IsDebug;
    }
    // Asking must not build a root: a scene without one stays without one.
    const QVContextRoot* root = QVContextRoot::Existing();
    return root && root->IsDebug;
}

void QVDebug::Clear() { engine::Log::Clear(); }

void QVDebug::LogException(const std::exception& error, const engine::SceneObject* context) {
    engine::Log::Exception(error, context);
}

}  // namespace QV::Core
