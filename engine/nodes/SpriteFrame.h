#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/resources/Texture.h"

namespace kite {

// A rectangle of a texture, in texture pixels with (0, 0) at the image's top
// left. A frame shares its texture with the cache and every sprite using it.
struct SpriteFrame {
    std::shared_ptr<Texture> texture;
    Rect rect;
};

}  // namespace kite
