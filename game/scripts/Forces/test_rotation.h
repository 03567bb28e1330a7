#pragma once
// Keeps its object turned towards a target about the screen's axis: every frame the object's
// world rotation becomes a turn about z only, its up axis (local y) pointing at the target.
// Without a target, or with the target straight on the object's axis, it keeps its rotation.

#include "QV.Core/Views/qv_view.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_object.h"

namespace MX::Scripts::Forces {

class TestRotation : public QV::Core::QVView {
public:
    engine::Ref<engine::SceneObject> target;  // designer-set; may be none

    // From the engine's per-frame call, whether or not the view has initialized.
    void Update() override;
};

}  // namespace MX::Scripts::Forces
