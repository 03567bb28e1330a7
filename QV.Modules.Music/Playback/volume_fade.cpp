/*
 * The tween reads and writes the volume through a raw pointer, so SetTarget is essential: it ties
 * the tween's life to the object that owns the source.
 */
#include "QV.Modules.Music/Playback/volume_fade.h"

#include "engine/scene/scene_object.h"
#include "engine/tween/tweens.h"

namespace QV::Modules::Music {

engine::Tween FadeVolume(engine::AudioSource& source, float to, float seconds) {
    engine::AudioSource* target = &source;
    return engine::Tweens::To([target] { return target->Volume(); }, [target](float v) { target->SetVolume(v); }, to, seconds)
        .SetTarget(source.GetSceneObject())
        .SetUnscaled(true)
        .SetEase(engine::Ease::Linear);
}

}  // namespace QV::Modules::Music
