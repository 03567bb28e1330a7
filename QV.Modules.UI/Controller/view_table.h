#pragma once
// The controller's table of registered menu and pop-up views, one view per configured key.

#include <stdexcept>
#include <string>
#include <unordered_map>

#include "engine/scene/object.h"

namespace QV::Modules::UI {

// Registers the view under its key; a second, live view for one key raises (registering the
// same view again changes nothing). `what` names the kind in the message ("menu", "pop-up").
template <typename Key, typename View>
void RegisterView(std::unordered_map<Key, engine::Ref<View>>& views, const std::string& name, View& view,
                  const char* what) {
    const Key key(name);
    if (auto it = views.find(key); it != views.end() && it->second && it->second.Get() != &view) {
        throw std::logic_error(std::string("[QV] - [UI] - The ") + what + " " + name + " already has a registered view");
    }
    views[key] = &view;
}

// Drops the view's entry, found by identity: the view may already count as destroyed when it unregisters.
template <typename Key, typename View>
void UnregisterView(std::unordered_map<Key, engine::Ref<View>>& views, View& view) {
    const engine::Ref<View> leaving(&view);
    for (auto it = views.begin(); it != views.end(); ++it) {
        if (it->second == leaving) {
            if (!it->first.IsNone()) views.erase(it);
            return;
        }
    }
}

}  // namespace QV::Modules::UI
