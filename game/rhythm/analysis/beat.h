#pragma once

namespace MX::Rhythm {

struct Beat {
    float length = 0;  // beat length in frames
    float bpm = 0;     // tempo, a whole number from 0 to 199
    int index = 0;     // the frame of the beat
};

}  // namespace MX::Rhythm
