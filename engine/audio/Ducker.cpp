/*
 * Walks a level in decibels between 0 and minus the depth, one step a call, and turns it into a
 * linear gain.
 */
#include "engine/audio/Ducker.h"

#include <algorithm>
#include <cmath>

namespace kite {

Ducker::Ducker(const Ducking& ducking, int sampleRate) : depth_(std::max(0.0f, ducking.depthDb)) {
    const double rate = std::max(sampleRate, 1);
    // At least one frame, so a zero attack gives the full depth in one step. 10 dB over 0.08 s at
    // 44100 is 3528 steps.
    down_ = depth_ / std::max(1.0, ducking.attackSeconds * rate);
    up_ = depth_ / std::max(1.0, ducking.releaseSeconds * rate);
}

float Ducker::next(bool voiceSounding) {
    const double before = db_;
    db_ = voiceSounding ? std::max(-depth_, db_ - down_) : std::min(0.0, db_ + up_);
    // The clamps land exactly on the ends, so a settled level skips the power and a full recovery
    // gives exactly 1.
    if (db_ != before) gain_ = static_cast<float>(std::pow(10.0, db_ / 20));
    return gain_;
}

}  // namespace kite
