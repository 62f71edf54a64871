#include "render/RenderFixture.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/resources/Texture.h"

Rgb Picture::at(float x, float y) const {
    // Design units (origin bottom left) to picture rows (top first).
    int px = static_cast<int>(x / 1024.0f * width);
    int py = static_cast<int>((768.0f - y) / 768.0f * height);
    px = std::clamp(px, 0, width - 1);
    py = std::clamp(py, 0, height - 1);
    const std::uint8_t* p = &rgba[(static_cast<std::size_t>(py) * width + px) * 4];
    return {p[0], p[1], p[2]};
}

double Picture::differenceFrom(const Picture& other) const {
    if (other.rgba.size() != rgba.size() || rgba.empty()) return 255;
    double sum = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4)
        for (int c = 0; c < 3; ++c) sum += std::abs(int(rgba[i + c]) - int(other.rgba[i + c]));
    return sum / (rgba.size() / 4 * 3);
}

::testing::AssertionResult near(Rgb a, Rgb e, int tolerance) {
    if (std::abs(a.r - e.r) <= tolerance && std::abs(a.g - e.g) <= tolerance && std::abs(a.b - e.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "got (" << a.r << ", " << a.g << ", " << a.b << "), expected (" << e.r
                                         << ", " << e.g << ", " << e.b << ")";
}

kite::GlSurface& RenderFixture::surface() {
    // Kept open until the process ends: closing it would unload the GL
    // driver before the leak checker can name the driver's own allocations.
    static auto* s = new kite::GlSurface;
    return *s;
}

// The system's GL driver, fontconfig and SDL keep some memory for the life of
// the process; the leak checker is told so, and still checks ours.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libEGL_mesa\nleak:swrast_dri\nleak:libgallium\nleak:libLLVM\n"
           "leak:libSDL2\nleak:libdbus\nleak:libglapi\nleak:libGLESv2\nleak:libEGL\n";
}

void RenderFixture::SetUpTestSuite() {
    if (surface().isOpen()) return;
    std::string error;
    // Large enough for every frame size the tests use.
    ASSERT_TRUE(surface().open(kite::GlSurface::Mode::Offscreen, 2048, 1536, "render tests", error)) << error;
}

void RenderFixture::SetUp() {
    AppFixture::SetUp();
    ASSERT_TRUE(surface().isOpen());
    // As the player draws: pictures decoded on workers and uploaded ahead.
    rt().textures().setBackgroundDecoding(true);
    renderer = std::make_unique<kite::GlesRenderer>();
    // As the offscreen player draws: the pbuffer is never swapped and keeps
    // the picture from one frame to the next.
    renderer->setPreservedScreen(true);
    stage().setRenderer(renderer.get());
}

void RenderFixture::TearDown() {
    stage().setRenderer(nullptr);
    AppFixture::TearDown();
    renderer.reset();
}

std::shared_ptr<kite::Texture> RenderFixture::solid(int w, int h, Rgb c, std::uint8_t alpha) {
    std::vector<std::uint8_t> px(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < px.size(); i += 4) {
        px[i] = static_cast<std::uint8_t>(c.r);
        px[i + 1] = static_cast<std::uint8_t>(c.g);
        px[i + 2] = static_cast<std::uint8_t>(c.b);
        px[i + 3] = alpha;
    }
    return kite::Texture::fromPixels("solid", w, h, std::move(px));
}

std::unique_ptr<kite::Sprite> RenderFixture::block(float x, float y, int w, int h, Rgb c, std::uint8_t alpha) {
    auto s = kite::Sprite::fromTexture(solid(w, h, c, alpha));
    s->setPosition(x, y);
    return s;
}

std::unique_ptr<kite::Scene> RenderFixture::filled(Rgb c) {
    auto scene = kite::Scene::create();
    scene->add(block(512, 384, 1024, 768, c));
    return scene;
}

Picture RenderFixture::draw() {
    renderer->forceRedraw();
    renderer->drawFrame(stage());
    return picture();
}

Picture RenderFixture::picture() {
    Picture p;
    renderer->readPixels(p.rgba, p.width, p.height);
    return p;
}
