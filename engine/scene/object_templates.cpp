/*
 * Stores template builders in a map keyed by name.
 */
#include "engine/scene/object_templates.h"

namespace engine {

void ObjectTemplates::Register(const std::string& name, TemplateBuilder builder) {
    builders_[name] = std::move(builder);
}

// The pointer leads into the map and survives registrations of other names; registering the same
// name replaces the builder behind it.
const TemplateBuilder* ObjectTemplates::Find(const std::string& name) const {
    auto it = builders_.find(name);
    return it == builders_.end() ? nullptr : &it->second;
}

}  // namespace engine
