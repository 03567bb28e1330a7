/*
 * Draws the listed cameras and renderers from a hook on the Render stage. The lists hold Refs that
 * can go empty, so each draw starts from a filtered copy with only live, enabled items. Render and
 * RenderInto share DrawCamera, one for the screen and one for an offscreen picture; only Render
 * goes on to call the passes with a null camera.
 */
#include "engine/render/render_system.h"

#include <algorithm>

#include "engine/platform/graphics.h"
#include "engine/platform/offscreen_surface.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

// Adding an item again changes nothing: it is not drawn twice and keeps its place in the list,
// which settles ties when sorting.
template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    for (const auto& ref : list) {
        if (ref.Get() == &item) return;
    }
    list.emplace_back(&item);
}

template <typename T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
    // Entries whose object is gone are swept out on the way, so empty Refs do not pile up.
    std::erase_if(list, [&](const Ref<T>& ref) { return ref.Get() == &item || !ref; });
}

template <typename T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> live;
    for (const auto& ref : list) {
        if (T* item = ref.Get(); item && item->IsActiveAndEnabled()) live.push_back(item);
    }
    return live;
}

}  // namespace

RenderSystem::RenderSystem(World& world)
    : world_(world), hook_(world.AddHook(FrameStage::Render, HookOrder::Render, [this] { Render(); })) {}

// The hook's lambda holds `this`, so the hook must not outlive the system.
RenderSystem::~RenderSystem() { world_.RemoveHook(hook_); }

void RenderSystem::SetGraphics(Graphics* graphics) {
    graphics_ = graphics;
    // A null graphics stops the drawing but leaves the last Screen size in place.
    if (graphics_) Screen::SetSize(graphics_->Width(), graphics_->Height());
}

void RenderSystem::Add(Camera& camera) { AddOnce(cameras_, camera); }
void RenderSystem::Remove(Camera& camera) { RemoveItem(cameras_, camera); }
void RenderSystem::Add(Renderer& renderer) { AddOnce(renderers_, renderer); }
void RenderSystem::Remove(Renderer& renderer) { RemoveItem(renderers_, renderer); }

std::vector<Camera*> RenderSystem::Cameras() const {
    std::vector<Camera*> cameras = Live(cameras_);
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

void RenderSystem::Render() {
    if (!graphics_) return;
    for (Camera* camera : Cameras()) DrawCamera(*graphics_, *camera);
    for (const Pass& pass : passes_) pass(*graphics_, nullptr);
}

bool RenderSystem::RenderInto(Camera& camera, RenderTexture& texture) {
    // The surface has the Screen's size, not the texture's, because cameras measure themselves
    // against the Screen. Scaling afterwards gives SetPixels the size it insists on.
    auto offscreen = OffscreenSurface::Create(Screen::Width(), Screen::Height());
    if (!offscreen) return false;
    offscreen->GetGraphics().Clear(Color::Clear());
    DrawCamera(offscreen->GetGraphics(), camera);
    const auto picture = offscreen->ReadPixels();
    return picture && texture.SetPixels(ScaledTo(*picture, texture.Width(), texture.Height()));
}

void RenderSystem::DrawCamera(Graphics& graphics, Camera& camera) {
    const Rect pixels = camera.PixelRect();
    // A camera with an empty rectangle is skipped whole, its passes included.
    if (pixels.width <= 0.0f || pixels.height <= 0.0f) return;
    graphics.SetClip(pixels);
    // With other clear flags nothing is filled, so what earlier cameras drew stays underneath.
    if (camera.clearFlags == CameraClearFlags::SolidColor) graphics.FillRect(pixels, camera.backgroundColor);
    std::vector<Renderer*> visible;
    for (Renderer* renderer : Live(renderers_)) {
        if (renderer->IsVisibleTo(camera)) visible.push_back(renderer);
    }
    std::stable_sort(visible.begin(), visible.end(),
                     [](const Renderer* a, const Renderer* b) { return a->sortingOrder < b->sortingOrder; });
    for (Renderer* renderer : visible) renderer->Draw(graphics, camera);
    for (const Pass& pass : passes_) pass(graphics, &camera);
    graphics.ClearClip();
}

}  // namespace engine
