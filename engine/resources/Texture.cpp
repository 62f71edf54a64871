#include "engine/resources/Texture.h"

#include "engine/resources/PngImage.h"

namespace kite {

Texture::Texture(std::string name, std::string path) : name_(std::move(name)), path_(std::move(path)) {
    readHeader();
}

void Texture::readHeader() {
    int w = 0, h = 0;
    if (readPngSize(path_, w, h)) {
        width_ = w;
        height_ = h;
    } else {
        width_ = height_ = 0;
    }
}

const std::vector<std::uint8_t>& Texture::pixels() {
    if (!decoded_ && !inMemory_) {
        decoded_ = true;
        int w = 0, h = 0;
        if (valid() && decodePng(path_, w, h, pixels_) && w == width_ && h == height_) {
            translucent_ = false;
            for (std::size_t i = 3; i < pixels_.size(); i += 4) {
                if (pixels_[i] != 255) {
                    translucent_ = true;
                    break;
                }
            }
        } else {
            // A file that lied in its header or broke half way draws nothing.
            pixels_.clear();
            width_ = height_ = 0;
        }
    }
    return pixels_;
}

bool Texture::hasTranslucency() {
    pixels();
    return translucent_;
}

void Texture::reload() {
    ++generation_;
    deviceHandle = 0;
    if (inMemory_) return;
    decoded_ = false;
    pixels_.clear();
    readHeader();
}

std::shared_ptr<Texture> Texture::fromPixels(std::string name, int w, int h, std::vector<std::uint8_t> rgba) {
    auto t = std::make_shared<Texture>(std::move(name), std::string());
    t->inMemory_ = true;
    t->decoded_ = true;
    if (w > 0 && h > 0 && rgba.size() >= static_cast<std::size_t>(w) * h * 4) {
        t->width_ = w;
        t->height_ = h;
        t->pixels_ = std::move(rgba);
        t->translucent_ = false;
        for (std::size_t i = 3; i < t->pixels_.size(); i += 4)
            if (t->pixels_[i] != 255) { t->translucent_ = true; break; }
    }
    return t;
}

}  // namespace kite
