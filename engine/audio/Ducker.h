#pragma once
#include "engine/audio/SoundGroups.h"

namespace kite {

// The gain of the ducked groups, one value per frame. While the voice sounds
// it falls by the ducking's depth over the attack time, and after it rises
// back over the release time; in between it moves in equal steps of
// decibels, which the ear hears as an even fade (no step, no click). A fade
// that turns midway goes on from where it is.
class Ducker {
public:
    Ducker(const Ducking& ducking, int sampleRate);
    // The gain for the next frame: `voiceSounding` is whether the voice plays in it.
    float next(bool voiceSounding);
    float gainDb() const { return static_cast<float>(db_); }

private:
    double depth_;
    double down_;  // decibels a frame while falling
    double up_;    // decibels a frame while rising
    double db_ = 0;
    float gain_ = 1;
};

}  // namespace kite
