// A dense frame draws the pictures' 2x variants, in the places of the 1x ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "engine/core/Scene.h"
#include "engine/resources/PngImage.h"
#include "render/RenderFixture.h"

using namespace kite;
namespace fs = std::filesystem;

namespace {

// A w x h picture, its left half red and its right half `right`.
std::vector<std::uint8_t> halves(int w, int h, Rgb right) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &px[(static_cast<std::size_t>(y) * w + x) * 4];
            const Rgb c = x < w / 2 ? Rgb{230, 30, 30} : right;
            p[0] = static_cast<std::uint8_t>(c.r);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.b);
            p[3] = 255;
        }
    return px;
}

// The first and one past the last column of a row that is not black.
std::pair<int, int> litColumns(const Picture& p, int row) {
    int first = -1, end = -1;
    for (int x = 0; x < p.width; ++x) {
        const std::uint8_t* px = &p.rgba[(static_cast<std::size_t>(row) * p.width + x) * 4];
        if (px[0] + px[1] + px[2] > 60) {
            if (first < 0) first = x;
            end = x + 1;
        }
    }
    return {first, end};
}

class ScaleVariantDrawTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        dir = fs::temp_directory_path() / ("pb-scale-variant-draw-" + std::to_string(getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir / "gfx");
        fs::create_directories(dir / "gfx@2x");
        // The variant's right half is green where the picture's is blue: a
        // frame shows which of the two it drew.
        ASSERT_TRUE(writePng((dir / "gfx/flag.png").string(), 40, 20, halves(40, 20, {30, 30, 230})));
        ASSERT_TRUE(writePng((dir / "gfx@2x/flag.png").string(), 80, 40, halves(80, 40, {30, 200, 30})));
        rt().setAssetRoot(dir.string());
    }
    void TearDown() override {
        RenderFixture::TearDown();
        fs::remove_all(dir);
    }
    fs::path dir;
};

}  // namespace

TEST_F(ScaleVariantDrawTest, ADenseFrameDrawsTheTwiceSizePictureWhereTheOneIsDrawn) {
    startWith(Scene::create());
    struct Case {
        Vec2 size;
        int scale;
        Rgb right;
    } cases[] = {{{1024, 768}, 1, {30, 30, 230}}, {{2048, 1536}, 2, {30, 200, 30}}, {{1024, 768}, 1, {30, 30, 230}}};
    std::pair<int, int> columns1x;
    std::size_t held1x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(int(c.size.x)) + "x" + std::to_string(int(c.size.y)));
        stage().runWithScene(Scene::create());
        stage().setFrameSize(c.size);
        Node* root = stage().runningScene();
        Sprite* flag = root->add(Sprite::fromFile("gfx/flag.png"));
        flag->setPosition({512, 384});
        const Picture p = draw();
        EXPECT_EQ(flag->contentSize(), (Vec2{40, 20}));
        EXPECT_EQ(flag->texture()->pixelScale(), c.scale);
        EXPECT_EQ(renderer->frameStats().uploadBytes, 40u * 20 * 4 * c.scale * c.scale);
        EXPECT_TRUE(near(p.at(500, 384), {230, 30, 30}));
        EXPECT_TRUE(near(p.at(524, 384), c.right));
        EXPECT_TRUE(near(p.at(512, 396), {0, 0, 0}));
        // The same columns of the design area, at the frame's scale.
        const std::pair<int, int> lit = litColumns(p, p.height / 2);
        if (c.scale == 1) columns1x = lit;
        EXPECT_EQ(lit.first, columns1x.first * c.scale);
        EXPECT_EQ(lit.second, columns1x.second * c.scale);
        // Back at 1x the picture's 2x copy is gone from GL: one copy is held.
        if (c.scale == 1) {
            if (held1x) {
                EXPECT_EQ(renderer->frameStats().textureBytes, held1x);
            }
            held1x = renderer->frameStats().textureBytes;
        }
    }
}
