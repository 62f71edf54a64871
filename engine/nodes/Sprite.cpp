/*
 * Builds sprites from files, textures or frames, all of which end in setFrame(), the one place
 * where picture and content size change together. File names go through the runtime's texture
 * store, so the runtime must be usable first.
 */
#include "engine/nodes/Sprite.h"

#include "engine/Runtime.h"

namespace kite {

Sprite::Sprite() = default;

SpriteFrame frameOf(const std::string& file, Rect rect) {
    return {Runtime::get().textures().add(file), rect};
}

std::unique_ptr<Sprite> Sprite::fromFile(const std::string& file) {
    auto s = std::make_unique<Sprite>();
    s->setImage(file);
    return s;
}

std::unique_ptr<Sprite> Sprite::fromTexture(std::shared_ptr<Texture> texture) {
    auto s = std::make_unique<Sprite>();
    // A null texture gives an empty rectangle. The size has to be read before the pointer is moved
    // away below.
    Rect r = texture ? Rect{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())} : Rect{};
    s->setFrame({std::move(texture), r});
    return s;
}

std::unique_ptr<Sprite> Sprite::fromFrame(const SpriteFrame& frame) {
    auto s = std::make_unique<Sprite>();
    s->setFrame(frame);
    return s;
}

// The content size becomes that of `rect`, whatever the image measures.
std::unique_ptr<Sprite> Sprite::fromFile(const std::string& file, Rect rect) { return fromFrame(frameOf(file, rect)); }

void Sprite::setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    // Missing art draws nothing but keeps the rectangle the app asked for.
    setContentSize({frame_.rect.width, frame_.rect.height});
}

void Sprite::setImage(const std::string& file) {
    auto texture = Runtime::get().textures().add(file);
    Rect r{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    setFrame({std::move(texture), r});
}

std::string Sprite::textureFile() const { return frame_.texture ? frame_.texture->name() : std::string(); }

}  // namespace kite
