/*
 * Lists a renderer with the current world's RenderSystem while it is enabled; enable and disable
 * must run under the same current world to match up.
 */
#include "engine/render/renderer.h"

#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"

namespace engine {

bool Renderer::IsVisibleTo(const Camera& camera) const {
    return IsActiveAndEnabled() && camera.ShowsLayer(GetSceneObject().Layer());
}

void Renderer::OnEnable() { World::Current().Service<RenderSystem>().Add(*this); }
void Renderer::OnDisable() { World::Current().Service<RenderSystem>().Remove(*this); }

}  // namespace engine
