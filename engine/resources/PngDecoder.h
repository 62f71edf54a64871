#pragma once
#include "engine/resources/ImageDecoder.h"

namespace kite {

// PNG from bytes through libpng's simplified reading interface: the
// desktop's decoder.
class PngDecoder final : public ImageDecoder {
public:
    bool readSize(const std::uint8_t* data, std::size_t size, int& width, int& height,
                  std::string* why = nullptr) const override;
    DecodedImage decode(const std::uint8_t* data, std::size_t size) const override;
};

}  // namespace kite
