/*
 * Simulates petals step by step: each update() throws new ones while the duration lasts, moves and
 * ages them all, then drops the expired. Petals store offsets from the node, not scene positions.
 * Each burst starts from the same seed, so the number and order of random01() calls decide the
 * look and must stay fixed for runs to repeat.
 */
#include "engine/nodes/FlowerBurst.h"

#include <cmath>
#include <numbers>

namespace kite {

namespace {
constexpr double kPetalsPerSecond = 120.0;
constexpr std::size_t kMaxPetals = 400;
}  // namespace

std::unique_ptr<FlowerBurst> FlowerBurst::create(double duration, float speed, std::shared_ptr<Texture> texture) {
    auto f = std::make_unique<FlowerBurst>();
    f->duration_ = duration < 0 ? 0 : duration;
    f->speed_ = speed;
    f->texture_ = std::move(texture);
    f->petals_.reserve(kMaxPetals);
    FlowerBurst* raw = f.get();
    f->schedule("flower", 0, [raw](double dt) { raw->update(dt); });
    return f;
}

float FlowerBurst::random01() {
    // xorshift32: cheap, and independent of the app's own random numbers.
    seed_ ^= seed_ << 13;
    seed_ ^= seed_ >> 17;
    seed_ ^= seed_ << 5;
    // The low 24 bits divided by 2^24 give 0 up to just below 1, and a float holds them exactly.
    return static_cast<float>(seed_ & 0xFFFFFF) / static_cast<float>(0x1000000);
}

void FlowerBurst::update(double dt) {
    elapsed_ += dt;
    if (emitting()) {
        // The carry keeps fractions between frames: a step of 1/80 s adds 1.5, giving one petal
        // now and two the next time. Petals held back by the limit stay in it.
        emitCarry_ += dt * kPetalsPerSecond;
        while (emitCarry_ >= 1.0 && petals_.size() < kMaxPetals) {
            emitCarry_ -= 1.0;
            float angle = random01() * 2.0f * std::numbers::pi_v<float>;
            float v = speed_ * (0.85f + 0.3f * random01());
            Petal p;
            p.offset = {0, 0};
            p.velocity = {std::cos(angle) * v, std::sin(angle) * v};
            p.size = 18.0f + 14.0f * random01();
            p.spin = (random01() - 0.5f) * 360.0f;
            p.rotation = random01() * 360.0f;
            // With the default life of 1.6 this spans 1.2 to 2.0 seconds.
            p.life = life_ * (0.75f + 0.5f * random01());
            p.age = 0;
            p.tint = {static_cast<std::uint8_t>(200 + 55 * random01()), static_cast<std::uint8_t>(150 + 105 * random01()),
                      static_cast<std::uint8_t>(60 + 120 * random01())};
            petals_.push_back(p);
        }
    }
    const float step = static_cast<float>(dt);
    for (Petal& p : petals_) {
        p.age += step;
        // A tangential pull turns the burst into a flower.
        Vec2 tangent{-p.velocity.y, p.velocity.x};
        p.velocity += tangent * (0.9f * step);
        p.velocity = p.velocity * (1.0f - 0.8f * step);
        p.offset += p.velocity * step;
        p.rotation += p.spin * step;
    }
    std::erase_if(petals_, [](const Petal& p) { return p.age >= p.life; });
    touch();
    if (finished()) {
        unschedule("flower");
        // Must stay the last step, because leaving the parent may destroy this node.
        if (removeWhenDone_) removeFromParent();
    }
}

}  // namespace kite
