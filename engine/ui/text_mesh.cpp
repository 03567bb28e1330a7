/*
 * Draws the text as a tinted sprite at the object's screen position, over offset copies that form
 * the outline. The white bitmap is rebuilt only when the text, pixel size or weight changes;
 * colours and outline are applied at each draw, so animating them needs no new rasterising.
 */
#include "engine/ui/text_mesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/sprite_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text_renderer.h"

namespace engine {

void TextMesh::Draw(Graphics& graphics, const Camera& camera) const {
    const Transform& transform = GetTransform();
    const Vector3 center = camera.WorldToScreenPoint(transform.Position());
    const float scale = std::abs(transform.LossyScale().y);
    // At scale 1 and 100 pixels per unit, a characterSize of 0.5 gives 50 pixels.
    const int pixelSize = std::clamp(static_cast<int>(std::lround(characterSize * scale * camera.PixelsPerUnit(center.z))), 1, 512);
    if (!rendered_ || rendered_->text != text_ || rendered_->pixelSize != pixelSize || rendered_->bold != bold) {
        // Stored with a null sprite before rendering, so text that yields no bitmap is not tried
        // again at each draw until one of these values changes.
        rendered_ = Rendered{text_, pixelSize, bold, nullptr};
        if (std::optional<Bitmap> bitmap = TextRenderer::Render(text_, pixelSize, bold)) {
            auto sprite = std::make_shared<Sprite>();
            sprite->name = "text";
            sprite->shape = SpriteShape::Image;
            sprite->pixelSize = Vector2(static_cast<float>(bitmap->Width()), static_cast<float>(bitmap->Height()));
            sprite->bitmap = std::make_shared<const Bitmap>(std::move(*bitmap));
            rendered_->sprite = std::move(sprite);
        }
    }
    if (!rendered_->sprite) return;
    auto drawAt = [&](Vector2 offset, Color tint) {
        Mesh mesh = BuildSpriteMesh(rendered_->sprite.get(), rendered_->sprite->pixelSize, tint);
        PlaceMesh(mesh, center.XY() + offset, transform.EulerAngles().z);
        graphics.DrawTriangles(mesh, rendered_->sprite->bitmap.get());
    };
    if (outlineColor.a > 0.0f && outlineWidth > 0.0f) {
        // Eight copies round the glyphs make the outline.
        const float width = outlineWidth * scale * camera.PixelsPerUnit(center.z);
        // About 1 / sqrt(2), which puts the diagonal copies at the same distance as the straight
        // ones.
        constexpr float kDiagonal = 0.7071f;
        for (const Vector2 direction : {Vector2(1, 0), Vector2(-1, 0), Vector2(0, 1), Vector2(0, -1), Vector2(kDiagonal, kDiagonal),
                                        Vector2(-kDiagonal, kDiagonal), Vector2(kDiagonal, -kDiagonal), Vector2(-kDiagonal, -kDiagonal)}) {
            drawAt(direction * width, outlineColor);
        }
    }
    // Drawn last so that the glyphs lie over the outline.
    drawAt({}, color);
}

}  // namespace engine
