/*
 * Keeps the frame's lines in a shared vector that a hook empties in the Input stage and a render
 * pass turns into one mesh.
 */
#include "engine/render/debug_lines.h"

#include "engine/platform/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/strip_mesh.h"

namespace engine {
namespace {

constexpr float kLineWidth = 2.0f;

}  // namespace

DebugLines::DebugLines(World& world)
    : world_(world), clear_(world.AddHook(FrameStage::Input, HookOrder::DebugLines, [this] { lines_->clear(); })) {
    world.Service<RenderSystem>().AddPass([lines = lines_](Graphics& graphics, Camera* camera) {
        if (camera || lines->empty()) return;  // over every camera
        Mesh mesh;
        for (const Line& line : *lines) {
            const StripPoint ends[] = {{line.from, kLineWidth, line.color}, {line.to, kLineWidth, line.color}};
            AddStrip(mesh, ends);
        }
        graphics.DrawTriangles(mesh);
    });
}

// The hook's callback captures this, so it must be removed before the object goes; the pass holds
// only its own pointer to the lines.
DebugLines::~DebugLines() { world_.RemoveHook(clear_); }

void DebugLines::Add(Vector2 from, Vector2 to, Color color) { lines_->push_back({from, to, color}); }

}  // namespace engine
