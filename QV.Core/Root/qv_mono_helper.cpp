/*
 * Puts template copies and new objects into a scene chosen by name. LoadedScene resolves the name
 * for both kinds of placement and raises when the scene cannot be used, so callers get either a
 * valid scene or an exception.
 */
#include "QV.Core/Root/qv_mono_helper.h"

#include "QV.Core/Errors/null_reference_error.h"
#include "engine/scene/world.h"

namespace QV::Core {
namespace {

engine::Scene& LoadedScene(const std::string& sceneName) {
    engine::Scene* scene = engine::World::Current().Scenes().GetSceneByName(sceneName);
    if (!scene || !scene->IsValid() || !scene->IsLoaded()) throw NullReferenceError("Scene not valid or not loaded!");
    return *scene;
}

}  // namespace

engine::SceneObject* QVMonoHelper::InstantiateOnScene(const engine::ObjectTemplate& objectTemplate,
                                                      const std::string& sceneName) {
    return InstantiateOnScene(objectTemplate, engine::Vector3::Zero(), engine::Quaternion::Identity(), sceneName);
}

engine::SceneObject* QVMonoHelper::InstantiateOnScene(const engine::ObjectTemplate& objectTemplate,
                                                      engine::Vector3 position, engine::Quaternion rotation,
                                                      const std::string& sceneName) {
    // The scene is resolved before anything is instantiated, so a bad name raises without leaving
    // a stray copy in the world.
    engine::Scene& scene = LoadedScene(sceneName);
    engine::World& world = engine::World::Current();
    engine::SceneObject* copy = world.Instantiate(objectTemplate, position, rotation);
    // The copy is made first and moved afterwards; a template that makes nothing skips the move
    // and nullptr is returned.
    if (copy) world.Scenes().MoveObjectToScene(*copy, scene);
    return copy;
}

engine::SceneObject& QVMonoHelper::CreateObjectOnScene(const std::string& objectName, const std::string& sceneName) {
    engine::Scene& scene = LoadedScene(sceneName);
    // A new object takes its scene at creation, so no move is needed.
    return engine::World::Current().CreateObject(objectName, &scene);
}

}  // namespace QV::Core
