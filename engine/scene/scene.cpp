/*
 * Stores a scene's identity and finds its top-level objects by filtering the flat object list for
 * transforms with no parent, building a fresh vector each call.
 */
#include "engine/scene/scene.h"

namespace engine {

Scene::Scene(std::string name, std::string path, int buildIndex, int handle)
    : name_(std::move(name)), path_(std::move(path)), buildIndex_(buildIndex), handle_(handle) {}

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> roots;
    for (const auto& object : objects_) {
        if (object->GetTransform().Parent() == nullptr) roots.push_back(object.get());
    }
    return roots;
}

}  // namespace engine
