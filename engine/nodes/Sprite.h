#pragma once
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/nodes/SpriteFrame.h"

namespace kite {

// A picture: a rectangle of a texture, drawn with the node's transform,
// opacity and colour, optionally mirrored. The sprite shares its texture with
// the texture store.
class Sprite : public Node {
public:
    Sprite();
    // The whole image of a file, loaded through the texture store. A missing
    // file gives a sprite of size 0 that draws nothing.
    static std::unique_ptr<Sprite> fromFile(const std::string& file);
    static std::unique_ptr<Sprite> fromTexture(std::shared_ptr<Texture> texture);
    // `rect` in texture pixels, (0, 0) at the image's top left.
    static std::unique_ptr<Sprite> fromFrame(const SpriteFrame& frame);
    static std::unique_ptr<Sprite> fromFile(const std::string& file, Rect rect);

    const SpriteFrame& frame() const { return frame_; }
    // Shows another frame; the content size follows the frame's rectangle.
    void setFrame(const SpriteFrame& frame);
    // Shows the whole image of another file.
    void setImage(const std::string& file);
    Texture* texture() const { return frame_.texture.get(); }

    bool flipX() const { return flipX_; }
    bool flipY() const { return flipY_; }
    void setFlipX(bool on) { flipX_ = on; touch(); }
    void setFlipY(bool on) { flipY_ = on; touch(); }

    std::string className() const override { return "Sprite"; }
    std::string textureFile() const override;

private:
    SpriteFrame frame_;
    bool flipX_ = false;
    bool flipY_ = false;
};

// A frame of a file's image, loaded through the texture store.
SpriteFrame frameOf(const std::string& file, Rect rect);

}  // namespace kite
