#pragma once
#include "engine/resources/ImageDecoder.h"

namespace kite {

// PNG (and the other formats stb_image reads) from bytes, for builds without
// libpng: the browser's decoder.
class StbImageDecoder final : public ImageDecoder {
public:
    bool readSize(const std::uint8_t* data, std::size_t size, int& width, int& height,
                  std::string* why = nullptr) const override;
    DecodedImage decode(const std::uint8_t* data, std::size_t size) const override;
};

}  // namespace kite
