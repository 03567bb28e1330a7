#pragma once
// A scene load or unload that takes kSceneOperationFrames frames. At the end of each frame its
// progress rises by an equal step; on its last frame the scene is built (or unloaded) and the
// scene manager's notification is sent, then IsDone turns true with a progress of 1.

namespace engine {

inline constexpr int kSceneOperationFrames = 4;

class AsyncOperation {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }

private:
    friend class SceneManager;
    float progress_ = 0.0f;
    bool done_ = false;
    int framesPassed_ = 0;
};

}  // namespace engine
