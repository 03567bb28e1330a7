#pragma once
// Lines drawn over everything for one frame, to look at what code computes (a song's analysis, a
// path): a World service. Lines added during a frame are drawn after every camera in that frame's
// Render stage, in screen pixels of the logical size (y up from the bottom-left), two pixels wide.
// Each frame starts with none, whether the last one was drawn or not (headless runs draw few).
//
//   engine::World::Current().Service<engine::DebugLines>().Add({0, 0}, {100, 100}, engine::Color::White());

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/vector.h"
#include "engine/scene/world.h"

namespace engine {

class DebugLines {
public:
    explicit DebugLines(World& world);
    ~DebugLines();
    DebugLines(const DebugLines&) = delete;
    DebugLines& operator=(const DebugLines&) = delete;

    void Add(Vector2 from, Vector2 to, Color color);
    // Lines added this frame.
    std::size_t Count() const { return lines_->size(); }

    struct Line {
        Vector2 from;
        Vector2 to;
        Color color;
    };

private:
    World& world_;
    World::HookId clear_;
    // Shared with the render pass, which may outlive this service at the world's end.
    std::shared_ptr<std::vector<Line>> lines_ = std::make_shared<std::vector<Line>>();
};

}  // namespace engine
