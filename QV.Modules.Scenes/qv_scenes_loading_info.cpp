/*
 * Stores the new state in the handle before calling the matching callback, so a callback that
 * reads the handle already sees it.
 */
#include "QV.Modules.Scenes/qv_scenes_loading_info.h"

namespace QV::Modules::Scenes {

void QVScenesLoadingInfo::ReportProgress(float progress) {
    progress_ = progress;
    // OnProgressUpdate can store an empty function, and calling one would throw.
    if (onUpdate) onUpdate(progress);
}

void QVScenesLoadingInfo::ReportDone() {
    isDone_ = true;
    if (onDone) onDone();
}

std::shared_ptr<QVScenesLoadingInfo> QVScenesExtensions::OnProgressUpdate(std::shared_ptr<QVScenesLoadingInfo> info,
                                                                         std::function<void(float)> callback) {
    if (info) info->onUpdate = std::move(callback);
    return info;
}

std::shared_ptr<QVScenesLoadingInfo> QVScenesExtensions::OnDone(std::shared_ptr<QVScenesLoadingInfo> info,
                                                               std::function<void()> callback) {
    // Nothing is replayed: a callback set after ReportDone is not called for that past end. A null
    // handle is passed through, so a chain survives it.
    if (info) info->onDone = std::move(callback);
    return info;
}

}  // namespace QV::Modules::Scenes
