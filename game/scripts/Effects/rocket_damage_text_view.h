#pragma once
// The floating number a rocket hit leaves: "-" and the damage with one decimal, rising 2 units
// over 1.5 s of game time; 0.5 s of real time after SetDamage it starts fading out over 1 s of
// game time and destroys its object when the fade completes. Not pooled.

#include "engine/scene/component.h"

namespace engine {
class TextMesh;
}

namespace MX::Scripts::Effects {

class RocketDamageTextView : public engine::Component {
public:
    engine::TextMesh* textMesh = nullptr;

    // Called once, right after the label was created at the rocket's position.
    void SetDamage(float damage);
};

}  // namespace MX::Scripts::Effects
