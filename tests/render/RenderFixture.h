#pragma once
// Pixel tests: the app's fixture with the GLES2 renderer drawing on an
// offscreen surface (SDL's offscreen driver on llvmpipe). One surface serves
// the whole program; each test gets a fresh renderer. Pixels are probed in
// design units and compared with a tolerance.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/backend/gles2/GlesRenderer.h"
#include "engine/backend/sdl/GlSurface.h"
#include "engine/core/Scene.h"
#include "engine/nodes/Sprite.h"
#include "support/AppFixture.h"

struct Rgb {
    int r, g, b;
};

// A picture read back from the frame.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    // The pixel under a design-unit point of a 1024 x 768 design area.
    Rgb at(float x, float y) const;
    // Mean absolute difference per channel, 0 to 255.
    double differenceFrom(const Picture& other) const;
};

// The colour channels are within `tolerance` of each other.
::testing::AssertionResult near(Rgb actual, Rgb expected, int tolerance = 12);

class RenderFixture : public AppFixture {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A w x h texture of one colour and opacity.
    static std::shared_ptr<kite::Texture> solid(int w, int h, Rgb c, std::uint8_t alpha = 255);
    // A sprite of a solid texture placed at (x, y).
    static std::unique_ptr<kite::Sprite> block(float x, float y, int w, int h, Rgb c, std::uint8_t alpha = 255);
    // A scene filled with one colour.
    static std::unique_ptr<kite::Scene> filled(Rgb c);

    // Draws the stage now (even if nothing changed) and reads the frame back.
    Picture draw();
    // Reads back the last frame drawn.
    Picture picture();

    static kite::GlSurface& surface();
    std::unique_ptr<kite::GlesRenderer> renderer;
};
