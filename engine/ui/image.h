#pragma once
// A UI image: a sprite (by resource name; plain colour without one) stretched over the
// element's rectangle, optionally filled radially from the top.

#include <memory>
#include <string>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace engine {

enum class FillMethod { None, Radial360 };

class Image : public Graphic {
public:
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1 of a full turn, with Radial360
    bool fillClockwise = true;

    // An empty name draws plain colour; an unknown one draws nothing (a warning, once per name).
    void SetSprite(const std::string& name);
    const Sprite* GetSprite() const { return sprite_.get(); }

    void Draw(Graphics& graphics, const Canvas& canvas, float groupAlpha) const override;

private:
    std::shared_ptr<const Sprite> sprite_;
    bool missingSprite_ = false;
};

}  // namespace engine
