#pragma once
// A loaded set of scene objects. Scenes are owned by the World's scene manager; a Scene
// pointer stays usable after unloading, with IsValid() false.

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/scene_object.h"

namespace engine {

class Scene {
public:
    Scene(std::string name, std::string path, int buildIndex, int handle);

    const std::string& Name() const { return name_; }
    const std::string& Path() const { return path_; }
    int BuildIndex() const { return buildIndex_; }
    int Handle() const { return handle_; }
    bool IsValid() const { return valid_; }
    bool IsLoaded() const { return loaded_; }

    // Top-level objects, in creation order (objects still pending destruction included).
    std::vector<SceneObject*> RootObjects() const;
    std::size_t ObjectCount() const { return objects_.size(); }

private:
    friend class World;
    friend class SceneManager;

    std::string name_;
    std::string path_;
    int buildIndex_;
    int handle_;
    bool valid_ = true;
    bool loaded_ = false;
    std::vector<std::shared_ptr<SceneObject>> objects_;  // every object of the scene, children included
};

}  // namespace engine
