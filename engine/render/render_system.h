#pragma once
// The world's drawing, a World service run in the Render stage. Each frame, for every enabled
// camera from the lowest depth up: its rectangle is cleared as its clear flags say, the
// renderers it shows (sprites, trails, particles) are drawn by sorting order (ties in the order
// they were enabled), then the passes added for cameras (the UI's canvases). Overlay passes follow
// after the last camera. Without graphics (tests of logic alone) nothing is drawn.

#include <functional>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

class Camera;
class Graphics;
class Renderer;
class RenderTexture;

class RenderSystem {
public:
    // Called with the camera being drawn, or nullptr for the overlay after every camera.
    using Pass = std::function<void(Graphics& graphics, Camera* camera)>;

    explicit RenderSystem(World& world);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // Where frames are drawn; also sets the Screen size to the graphics' logical size.
    void SetGraphics(Graphics* graphics);
    Graphics* GetGraphics() const { return graphics_; }
    void AddPass(Pass pass) { passes_.push_back(std::move(pass)); }

    // Draws the frame now (the Render stage does this every frame).
    void Render();
    // Draws one camera now, away from the screen, into the texture (scaled to its size); false
    // (logged) when no offscreen picture can be made.
    bool RenderInto(Camera& camera, RenderTexture& texture);

    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    std::vector<Camera*> Cameras() const;

private:
    void DrawCamera(Graphics& graphics, Camera& camera);

    World& world_;
    World::HookId hook_;
    Graphics* graphics_ = nullptr;
    std::vector<Pass> passes_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Renderer>> renderers_;
};

}  // namespace engine
