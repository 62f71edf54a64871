// Quads trimmed to their picture's visible pixels show the same picture as
// the whole quad, whatever the flips, rotation, frame rectangle and scale.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/resources/Texture.h"
#include "render/RenderFixture.h"

using namespace kite;

namespace {

// 64 x 64 with a small opaque block off the centre; the rest is fully
// transparent (`rest` 0) or all but (`rest` 1, which no trim may cut away).
std::shared_ptr<Texture> spot(std::uint8_t rest) {
    std::vector<std::uint8_t> px(64 * 64 * 4, 0);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            std::uint8_t* p = &px[(y * 64 + x) * 4];
            const bool in = x >= 40 && x < 56 && y >= 8 && y < 20;
            p[0] = in ? 250 : 0;
            p[1] = in ? 180 : 0;
            p[2] = in ? 40 : 0;
            p[3] = in ? 255 : rest;
        }
    return Texture::fromPixels(rest ? "spot-kept" : "spot", 64, 64, std::move(px));
}

}  // namespace

class TrimmedQuadTest : public RenderFixture {};

TEST_F(TrimmedQuadTest, ShowsWhatTheWholeQuadShowsAndDrawsFewerPixels) {
    struct Case {
        const char* name;
        bool flipX, flipY;
        float rotation, scale;
        Rect frame;
    };
    const Case cases[] = {
        {"plain", false, false, 0, 4, {0, 0, 64, 64}},
        {"flipped across", true, false, 0, 4, {0, 0, 64, 64}},
        {"flipped upside down", false, true, 0, 4, {0, 0, 64, 64}},
        {"both flips, turned", true, true, 30, 3, {0, 0, 64, 64}},
        {"a frame cut from the top right", false, false, 0, 6, {32, 0, 32, 32}},
        {"a frame cut, flipped, turned", true, true, -45, 5, {24, 4, 40, 40}},
    };
    startWith(Scene::create());
    Node* root = stage().runningScene();
    const auto trimmed = spot(0), whole = spot(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Picture pictures[2];
        double pixels[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            root->removeAllChildren();
            Sprite* s = root->add(Sprite::fromFrame({i == 0 ? trimmed : whole, c.frame}));
            s->setPosition(512, 384);
            s->setScale(c.scale);
            s->setRotation(c.rotation);
            s->setFlipX(c.flipX);
            s->setFlipY(c.flipY);
            pictures[i] = draw();
            pixels[i] = renderer->frameStats().pixels;
        }
        int worst = 0;
        for (std::size_t k = 0; k < pictures[0].rgba.size(); ++k)
            worst = std::max(worst, std::abs(int(pictures[0].rgba[k]) - int(pictures[1].rgba[k])));
        EXPECT_LE(worst, 1);
        EXPECT_LT(pixels[0], pixels[1] * 0.7);
        EXPECT_TRUE(near(pictures[0].at(512, 384), pictures[1].at(512, 384), 1));
    }
}
