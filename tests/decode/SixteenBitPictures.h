#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Pairs of PNG files that show the same picture, one with 8-bit samples and
// one with 16-bit samples and no gamma chunk, as image editors save them.
// Each 16-bit sample is the 8-bit one times 257 plus an offset of up to 127
// either way, so that it rounds to the 8-bit sample but a decoder that cuts
// the low byte off, or takes the samples as linear light, is caught.
struct SixteenBitPicture {
    std::string name;
    std::vector<std::uint8_t> eightBit;
    std::vector<std::uint8_t> sixteenBit;
};

// The PNG colour types with and without alpha, from `rgba` pixels (rows top
// to bottom, `width` x `height`): grey ones take the red channel.
std::vector<SixteenBitPicture> sixteenBitPictures(const std::string& name, int width, int height,
                                                  const std::vector<std::uint8_t>& rgba);
