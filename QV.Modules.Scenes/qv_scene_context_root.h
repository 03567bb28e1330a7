#pragma once
// Base of a loaded scene's own composition root (the entry's SceneContextRoot class). Its
// bindings go into the one application container: when it wakes it sets them up there, and
// when it starts it initializes its scene.

#include "engine/di/container.h"
#include "engine/scene/component.h"

namespace QV::Modules::Scenes {

class QVSceneContextRoot : public engine::Component {
public:
    virtual void SetupSceneContainers(engine::Container& container) = 0;
    virtual void InitializeScene() = 0;

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace QV::Modules::Scenes
