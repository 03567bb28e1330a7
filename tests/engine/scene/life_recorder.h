#pragma once
// A component that writes each life call it receives into a shared journal, for order tests.

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class LifeRecorder : public Component {
public:
    LifeRecorder(Journal& journal, std::string label, int order = 0) : journal_(journal), label_(std::move(label)), order_(order) {}
    int ExecutionOrder() const override { return order_; }

    bool recordFixedUpdate = false;  // off by default: fixed steps depend on accumulated time
    std::function<void()> onUpdate;
    std::function<void()> onDestroy;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void FixedUpdate() override {
        if (recordFixedUpdate) Note("FixedUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override {
        Note("OnDestroy");
        if (onDestroy) onDestroy();
    }

private:
    void Note(const char* call) { journal_.push_back(label_ + "." + call); }
    Journal& journal_;
    std::string label_;
    int order_;
};

// The journal entries for one label, in order.
inline Journal CallsOf(const Journal& journal, const std::string& label) {
    Journal calls;
    for (const auto& entry : journal) {
        if (entry.rfind(label + ".", 0) == 0) calls.push_back(entry.substr(label.size() + 1));
    }
    return calls;
}

}  // namespace engine::testing
