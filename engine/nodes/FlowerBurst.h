#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Node.h"
#include "engine/resources/Texture.h"

namespace kite {

// The preset flower particle effect: petals of a texture thrown out from the
// node's position in a turning flower shape. It emits for `duration` seconds;
// when the last petal has faded it ends and, if asked, removes itself.
// Petals are placed by its own seeded generator, so runs repeat exactly.
class FlowerBurst : public Node {
public:
    struct Petal {
        Vec2 offset;
        Vec2 velocity;
        float size;
        float spin;
        float rotation;
        float life;
        float age;
        Color3 tint;
    };

    static std::unique_ptr<FlowerBurst> create(double duration, float speed, std::shared_ptr<Texture> texture);
    void setRemoveWhenDone(bool on) { removeWhenDone_ = on; }
    // How long a petal lives on average, in seconds (1.6 by default); each
    // petal lives a quarter more or less. Affects petals thrown from now on.
    void setPetalLife(float seconds) { life_ = seconds > 0 ? seconds : life_; }
    float petalLife() const { return life_; }

    bool emitting() const { return elapsed_ < duration_; }
    bool finished() const { return !emitting() && petals_.empty(); }
    const std::vector<Petal>& petals() const { return petals_; }
    Texture* texture() const { return texture_.get(); }
    // The shared texture, for renderers that track its lifetime.
    const std::shared_ptr<Texture>& textureRef() const { return texture_; }
    double duration() const { return duration_; }
    float speed() const { return speed_; }

    std::string className() const override { return "FlowerBurst"; }
    std::string textureFile() const override { return texture_ ? texture_->name() : std::string(); }

private:
    void update(double dt);
    float random01();

    std::shared_ptr<Texture> texture_;
    double duration_ = 0;
    double elapsed_ = 0;
    float speed_ = 0;
    float life_ = 1.6f;
    double emitCarry_ = 0;
    bool removeWhenDone_ = false;
    std::uint32_t seed_ = 0x9E3779B9u;
    std::vector<Petal> petals_;
};

}  // namespace kite
