/*
 * Gives each world one shared helper component and forwards scene-specific creation to
 * QVMonoHelper's static functions. Helper keeps its reference in a world service, so worlds do not
 * share it. The component arguments are ignored, and the forwarding calls do not create the shared
 * helper.
 */
#include "QV.Core/Extensions/qv_extensions_scene.h"

namespace QV::Core::QVExtensions {
namespace {

// The helper of one world, kept while its object lives.
struct HelperHolder {
    explicit HelperHolder(engine::World&) {}
    engine::Ref<QVMonoHelper> helper;
};

}  // namespace

QVMonoHelper& Helper() {
    engine::World& world = engine::World::Current();
    HelperHolder& holder = world.Service<HelperHolder>();
    // Tested on each call, so a helper whose object is gone is replaced by a new one.
    if (!holder.helper) holder.helper = world.CreateObject("Mono Helper").AddComponent<QVMonoHelper>();
    return *holder.helper;
}

engine::SceneObject& CreateObjectOnScene(const engine::Component&, const std::string& objectName,
                                         const std::string& sceneName) {
    return QVMonoHelper::CreateObjectOnScene(objectName, sceneName);
}

engine::SceneObject* InstantiateOnScene(const engine::Component&, const engine::ObjectTemplate& objectTemplate,
                                        const std::string& sceneName) {
    return QVMonoHelper::InstantiateOnScene(objectTemplate, sceneName);
}

engine::SceneObject* InstantiateOnScene(const engine::Component&, const engine::ObjectTemplate& objectTemplate,
                                        engine::Vector3 position, engine::Quaternion rotation, const std::string& sceneName) {
    return QVMonoHelper::InstantiateOnScene(objectTemplate, position, rotation, sceneName);
}

// The starting transform itself can match. Inactive objects are searched too, and a match deep
// under the first child wins over a second child with the same name. Without a match the result is
// null, so callers must check it.
engine::Transform* Search(engine::Transform& transform, const std::string& name) {
    if (transform.Owner().Name() == name) return &transform;
    for (engine::Transform* child : transform.Children()) {
        if (engine::Transform* found = Search(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace QV::Core::QVExtensions
