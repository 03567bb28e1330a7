#pragma once
// A source's volume moving linearly to a level over unscaled seconds (fades keep going while the
// game's time scale is 0); the tween dies with the source's object.

#include "engine/audio/audio_source.h"
#include "engine/tween/tween.h"

namespace QV::Modules::Music {

engine::Tween FadeVolume(engine::AudioSource& source, float to, float seconds);

}  // namespace QV::Modules::Music
