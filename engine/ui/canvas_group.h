#pragma once
// Alpha and input switches for a UI subtree. Alpha multiplies down the tree; a subtree is
// interactable, and takes raycasts, only while every group above it says so. A group with
// ignoreParentGroups starts the chain afresh.

#include "engine/scene/component.h"

namespace engine {

class SceneObject;

class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values of the enabled groups on the object and above it, up to its root canvas.
    static float GroupAlpha(const SceneObject& object);
    static bool GroupsAllowInteraction(const SceneObject& object);
    static bool GroupsBlockRaycasts(const SceneObject& object);
};

}  // namespace engine
