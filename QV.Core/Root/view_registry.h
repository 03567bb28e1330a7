#pragma once
// The context root's list of initialized views, in registration order. A pass reaches every
// view that is registered when it starts or joins during it, exactly once: a view removed
// during a pass leaves an empty slot that is compacted once the pass ends.

#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace QV::Core {

template <typename View>
class ViewRegistry {
public:
    void Add(View* view) { views_.emplace_back(view); }
    void Remove(const View* view) {
        for (auto& slot : views_) {
            if (slot.Get() == view) slot.Reset();
        }
        if (passDepth_ == 0) Compact();
    }
    bool Contains(const View* view) const {
        for (const auto& slot : views_) {
            if (slot.Get() == view) return true;
        }
        return false;
    }
    // Live registered views (destroyed ones left behind are skipped).
    std::size_t Count() const {
        std::size_t count = 0;
        for (const auto& slot : views_) count += slot ? 1 : 0;
        return count;
    }

    // Calls fn for every live view whose object is active in the hierarchy and which is enabled
    // (views whose destruction is pending are left out, as the engine leaves them out).
    void ForEachRunnable(const std::function<void(View&)>& fn) {
        ++passDepth_;
        for (std::size_t i = 0; i < views_.size(); ++i) {
            View* view = views_[i].Get();
            if (view && view->IsActiveAndEnabled() && !view->IsDestroyPending()) fn(*view);
        }
        if (--passDepth_ == 0) Compact();
    }

private:
    void Compact() {
        std::erase_if(views_, [](const engine::Ref<View>& slot) { return !slot; });
    }

    std::vector<engine::Ref<View>> views_;
    int passDepth_ = 0;
};

}  // namespace QV::Core
