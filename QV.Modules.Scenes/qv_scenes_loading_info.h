#pragma once
// The progress handle of a scene request: the controller's routine sets the progress each
// frame (calling onUpdate) and marks it done at the end (calling onDone). A refused request
// returns a handle that never progresses.
//
//   QVScenesExtensions::OnDone(QVScenesExtensions::OnProgressUpdate(scenes->LoadScene(key), show), hide);

#include <functional>
#include <memory>

namespace QV::Modules::Scenes {

class QVScenesLoadingInfo {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return isDone_; }

    // For the controller's routines.
    void ReportProgress(float progress);
    void ReportDone();

    std::function<void(float)> onUpdate = [](float) {};
    std::function<void()> onDone = [] {};

private:
    float progress_ = 0.0f;
    bool isDone_ = false;
};

class QVScenesExtensions {
public:
    // Replace the handle's callback; both return the handle so that calls chain.
    static std::shared_ptr<QVScenesLoadingInfo> OnProgressUpdate(std::shared_ptr<QVScenesLoadingInfo> info,
                                                                 std::function<void(float)> callback);
    static std::shared_ptr<QVScenesLoadingInfo> OnDone(std::shared_ptr<QVScenesLoadingInfo> info, std::function<void()> callback);
};

}  // namespace QV::Modules::Scenes
