// The engine's mixer fed with samples: the voice ducks the other groups by
// the set depth over the attack and gives it back over the release, evenly;
// the stems add up to the mix until the limiter acts; each voice loops,
// pauses, stops and ends as the player expects.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/SoundMixer.h"

using kite::kMixChannels;
using kite::kMixRate;
using kite::SoundBuffer;
using kite::SoundMixer;

namespace {

constexpr float kCeiling = 0.891f;

// A steady level on both channels, so that a gain reads straight off a sample.
std::shared_ptr<const SoundBuffer> steady(float level, double seconds) {
    auto s = std::make_shared<SoundBuffer>();
    s->samples.assign(static_cast<std::size_t>(seconds * kMixRate) * kMixChannels, level);
    return s;
}

std::shared_ptr<const SoundBuffer> tone(float level, double hz, double seconds) {
    auto s = std::make_shared<SoundBuffer>();
    const int frames = static_cast<int>(seconds * kMixRate);
    for (int i = 0; i < frames; ++i) {
        const float v = level * static_cast<float>(std::sin(2 * M_PI * hz * i / kMixRate));
        s->samples.push_back(v);
        s->samples.push_back(-v);
    }
    return s;
}

// The voice, music and effects groups; the voice ducks.
kite::SoundGroups threeGroups() {
    kite::SoundGroups g;
    g.names = {"voice", "music", "effects"};
    g.voice = 0;
    return g;
}

struct Rendered {
    std::vector<float> mix;
    std::vector<std::vector<float>> stems;
};

// Renders `seconds` in blocks of a 60th of a second, as a run would.
void renderInto(SoundMixer& mixer, double seconds, Rendered& r) {
    const int total = static_cast<int>(seconds * kMixRate);
    std::vector<float> block;
    std::vector<std::vector<float>> stems;
    for (int done = 0; done < total;) {
        const int n = std::min(735, total - done);
        block.resize(static_cast<std::size_t>(n) * kMixChannels);
        mixer.render(block.data(), n, &stems);
        r.mix.insert(r.mix.end(), block.begin(), block.end());
        r.stems.resize(stems.size());
        for (std::size_t g = 0; g < stems.size(); ++g) r.stems[g].insert(r.stems[g].end(), stems[g].begin(), stems[g].end());
        done += n;
    }
}

float db(float ratio) { return 20 * std::log10(ratio); }

float peakOf(const std::vector<float>& s) {
    float p = 0;
    for (float v : s) p = std::max(p, std::fabs(v));
    return p;
}

}  // namespace

TEST(SoundMixer, TheVoiceDucksTheOtherGroupsAndGivesTheLevelBack) {
    SoundMixer mixer;
    mixer.setGroups(threeGroups());
    mixer.addSound("music", steady(0.1f, 10));
    mixer.addSound("voice", steady(0.2f, 1.0));
    mixer.playMusic("music", true, 1);
    Rendered r;
    renderInto(mixer, 0.5, r);
    mixer.playEffect(1, "voice", false, 0);
    renderInto(mixer, 2.0, r);

    auto musicDbAt = [&](double seconds) {
        return db(r.stems[1][static_cast<std::size_t>(seconds * kMixRate) * kMixChannels] / 0.1f);
    };
    EXPECT_NEAR(musicDbAt(0.49), 0.0f, 1e-4);
    // Halfway through the attack, halfway down in decibels; at its end the full depth.
    EXPECT_NEAR(musicDbAt(0.5 + 0.04), -5.0f, 0.05f);
    EXPECT_NEAR(musicDbAt(0.5 + 0.081), -10.0f, 0.01f);
    EXPECT_NEAR(musicDbAt(1.4), -10.0f, 0.01f);
    // The voice ends at 1.5 s: halfway back after 200 ms, all the way after 400 ms.
    EXPECT_NEAR(musicDbAt(1.5 + 0.2), -5.0f, 0.05f);
    EXPECT_NEAR(musicDbAt(1.5 + 0.401), 0.0f, 0.01f);
    // The voice itself is untouched throughout.
    for (double t : {0.5, 0.6, 1.0, 1.49})
        EXPECT_FLOAT_EQ(r.stems[0][static_cast<std::size_t>(t * kMixRate) * kMixChannels], 0.2f) << t;

    // Smooth: from frame to frame the gain never moves more than the even
    // step of the attack (no jump, no click).
    const float step = 10.0f / (0.08f * kMixRate);
    for (std::size_t i = kMixChannels; i < r.stems[1].size(); i += kMixChannels)
        ASSERT_LE(std::fabs(db(r.stems[1][i] / 0.1f) - db(r.stems[1][i - kMixChannels] / 0.1f)), step * 1.01f)
            << "frame " << i / kMixChannels;
}

TEST(SoundMixer, StemsAddUpToTheMixUntilTheLimiterActs) {
    for (float level : {0.1f, 0.6f}) {
        SCOPED_TRACE(level);
        SoundMixer mixer;
        mixer.setGroups(threeGroups());
        mixer.setMasterVolume(0.8f);
        mixer.addSound("a", tone(level, 220, 2));
        mixer.addSound("b", tone(level, 331, 2));
        mixer.addSound("c", tone(level, 440, 2));
        mixer.playMusic("a", true, 1);
        mixer.playEffect(1, "b", false, 2);
        mixer.playEffect(2, "c", false, 0);
        Rendered r;
        renderInto(mixer, 1.0, r);
        ASSERT_EQ(r.stems.size(), 3u);
        std::vector<float> sum(r.mix.size(), 0.0f);
        for (const auto& stem : r.stems) {
            ASSERT_EQ(stem.size(), r.mix.size());
            for (std::size_t k = 0; k < sum.size(); ++k) sum[k] += stem[k];
        }
        if (peakOf(sum) <= kCeiling) {
            // Quiet: the mix is the sum, sample for sample.
            for (std::size_t k = 0; k < sum.size(); ++k) ASSERT_FLOAT_EQ(r.mix[k], sum[k]) << k;
        } else {
            // Loud: held under the ceiling, never louder than the sum.
            EXPECT_LE(peakOf(r.mix), kCeiling + 1e-6f);
            for (std::size_t k = 0; k < sum.size(); ++k) ASSERT_LE(std::fabs(r.mix[k]), std::fabs(sum[k]) + 1e-6f);
        }
    }
}

TEST(SoundMixer, VoicesLoopPauseStopAndEnd) {
    SoundMixer mixer;
    mixer.addSound("short", steady(0.25f, 0.1));
    Rendered r;
    auto lastLevel = [&] { return r.mix.empty() ? 0.0f : r.mix.back(); };

    // Music once: it ends by itself; looped it goes on, paused it is silent.
    mixer.playMusic("short", false);
    EXPECT_TRUE(mixer.musicPlaying());
    renderInto(mixer, 0.2, r);
    EXPECT_FALSE(mixer.musicPlaying());
    EXPECT_EQ(lastLevel(), 0.0f);
    mixer.playMusic("short", true);
    renderInto(mixer, 0.25, r);
    EXPECT_TRUE(mixer.musicPlaying());
    EXPECT_FLOAT_EQ(lastLevel(), 0.25f);
    mixer.pauseMusic();
    EXPECT_FALSE(mixer.musicPlaying());
    renderInto(mixer, 0.05, r);
    EXPECT_EQ(lastLevel(), 0.0f);
    mixer.resumeMusic();
    renderInto(mixer, 0.05, r);
    EXPECT_FLOAT_EQ(lastLevel(), 0.25f);
    mixer.stopMusic(true);
    renderInto(mixer, 0.05, r);
    EXPECT_EQ(lastLevel(), 0.0f);

    // Effects by id: paused together, resumed, stopped one by one; an
    // unloaded sound stops; an unknown one plays nothing.
    mixer.playEffect(1, "short", true);
    mixer.playEffect(2, "short", true);
    renderInto(mixer, 0.05, r);
    EXPECT_FLOAT_EQ(lastLevel(), 0.5f);
    mixer.pauseAllEffects();
    renderInto(mixer, 0.05, r);
    EXPECT_EQ(lastLevel(), 0.0f);
    mixer.resumeAllEffects();
    mixer.stopEffect(1);
    mixer.stopEffect(99);
    renderInto(mixer, 0.05, r);
    EXPECT_FLOAT_EQ(lastLevel(), 0.25f);
    mixer.unloadEffect("short");
    mixer.playEffect(3, "no-such-sound", false);
    mixer.playMusic("no-such-sound", true);
    EXPECT_FALSE(mixer.musicPlaying());
    renderInto(mixer, 0.05, r);
    EXPECT_EQ(lastLevel(), 0.0f);
}
