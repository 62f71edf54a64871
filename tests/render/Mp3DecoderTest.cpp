// MP3 files through libmpg123 into the mix's format, and the mixer with that
// decoder: a real file decodes to its length at 44100 Hz stereo; a missing,
// empty or damaged one is nothing and plays nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/SoundMixer.h"
#include "engine/backend/mpg123/Mp3Decoder.h"

namespace {

std::string asset(const std::string& name) { return std::string(PB_SOURCE_DIR) + "/assets/" + name; }

std::vector<std::uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(Mp3Decoder, AFileDecodesToItsLengthInTheMixFormat) {
    const auto bytes = bytesOf(asset("voice_id/1_1.mp3"));
    if (bytes.empty()) GTEST_SKIP() << "no voice asset";
    const auto sound = kite::decodeMp3(bytes);
    ASSERT_TRUE(sound);
    // The file is mono at 22050 Hz, about 5.2 s: both channels alike, twice the frames.
    EXPECT_NEAR(sound->frames() / double(kite::kMixRate), 5.20, 0.05);
    float peak = 0;
    for (long i = 0; i < sound->frames(); ++i) {
        ASSERT_FLOAT_EQ(sound->samples[2 * i], sound->samples[2 * i + 1]);
        peak = std::max(peak, std::fabs(sound->samples[2 * i]));
    }
    EXPECT_GT(peak, 0.05f);
    EXPECT_LE(peak, 1.0f);
    // A cap below its length refuses it.
    EXPECT_FALSE(kite::decodeMp3(bytes, 1.0));
}

TEST(Mp3Decoder, NothingDecodesFromNoSound) {
    const std::string text = "this is not a sound";
    for (const std::vector<std::uint8_t>& bytes :
         {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>(text.begin(), text.end()),
          std::vector<std::uint8_t>(4096, 0xFF)})
        EXPECT_FALSE(kite::decodeMp3(bytes)) << bytes.size() << " bytes";
}

TEST(Mp3Decoder, TheMixerPlaysNothingForAMissingOrDamagedFile) {
    const std::string corrupt = testing::TempDir() + "pb-not-a-sound.mp3";
    std::ofstream(corrupt) << "this is not a sound";
    kite::SoundMixer mixer(kite::mp3Decoder());
    for (const std::string& file : {asset("sfx/no-such-file.mp3"), corrupt}) {
        mixer.playMusic(file, true);
        EXPECT_FALSE(mixer.musicPlaying()) << file;
        mixer.playEffect(1, file, true);
        std::vector<float> out(2 * 4410, 1.0f);
        mixer.render(out.data(), 4410);
        for (float v : out) ASSERT_EQ(v, 0.0f) << file;
    }
    std::remove(corrupt.c_str());
}
