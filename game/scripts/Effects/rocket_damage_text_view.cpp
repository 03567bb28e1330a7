/*
 * Writes the damage into the label, then runs two animations side by side: the rise, and a delayed
 * fade whose completion destroys the object. Nothing has to be called after SetDamage.
 */
#include "game/scripts/Effects/rocket_damage_text_view.h"

#include <memory>
#include <string>

#include "QV.Core/Utils/qv_number_format.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text_mesh.h"

namespace MX::Scripts::Effects {
namespace {

constexpr float kRise = 2.0f;
constexpr float kRiseSeconds = 1.5f;
constexpr float kFadeDelay = 0.5f;  // real time: a paused game still starts the fade
// At normal game speed the fade ends at 0.5 + 1 = 1.5 s, together with the rise.
constexpr float kFadeSeconds = 1.0f;

}  // namespace

void RocketDamageTextView::SetDamage(float damage) {
    engine::SceneObject& object = GetSceneObject();
    if (textMesh) {
        // Appended, not prepended: GCC 12 warns falsely (-Wrestrict) on "-" + string at -O3.
        std::string text = "-";
        text += QV::Core::FormatFixed1(damage);
        textMesh->SetText(std::move(text));
    }
    engine::Transform& transform = GetTransform();
    // The target is relative to the height at this moment, so a label at y 3 rises to 5; it must
    // be in position before the call.
    engine::Tweens::MoveY(transform, transform.Position().y + kRise, kRiseSeconds);
    engine::Tweens::DelayedCall(kFadeDelay, [this, &object] {
        // The value is shared because both lambdas outlive this callback. It also lets the fade
        // run, and the object be destroyed, when textMesh is null.
        auto alpha = std::make_shared<float>(1.0f);
        engine::Tweens::To([alpha] { return *alpha; },
                           [this, alpha](float value) {
                               *alpha = value;
                               if (textMesh) textMesh->color.a = value;
                           },
                           0.0f, kFadeSeconds)
            .SetTarget(object)
            .OnComplete([&object] { engine::World::Current().Destroy(object); });
    })
        .SetUnscaled(true)
        .SetTarget(object);
}

}  // namespace MX::Scripts::Effects
