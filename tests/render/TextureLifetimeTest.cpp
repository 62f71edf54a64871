// Pictures through the GLES2 renderer over time: a transition that uploads
// nothing after its first frame, and a lost context that brings back only
// the textures still in use.
#include <gtest/gtest.h>

#include "app/NativeEntry.h"
#include "engine/resources/Texture.h"
#include "engine/stage/Stage.h"
#include "render/RenderFixture.h"

using namespace kite;

class TextureLifetimeTest : public RenderFixture {
protected:
    static std::unique_ptr<Scene> showing(std::initializer_list<const char*> files, const char* hidden = nullptr) {
        auto scene = Scene::create();
        float x = 100;
        for (const char* f : files) {
            Sprite* s = scene->add(Sprite::fromFile(f));
            s->setPosition(x, 384);
            x += 150;
        }
        if (hidden) scene->add(Sprite::fromFile(hidden))->setVisible(false);
        return scene;
    }
};

TEST_F(TextureLifetimeTest, ATransitionUploadsItsNewScreenInItsFirstFrameAndNothingAfter) {
    startWith(showing({"gfx/ButtonHome.png"}));
    runFor(0.1);
    // A prefetch still decoding when the transition starts, and a new screen
    // with a picture it shows only later.
    rt().textures().prefetchFolder("gfx/SceneRead3");
    stage().replaceScene(showing({"gfx/ButtonNext.png", "gfx/ButtonPrev.png"}, "gfx/ButtonVoice1.png"),
                         {TransitionKind::Fade, 0.5});
    frame();
    ASSERT_TRUE(stage().transition());
    EXPECT_GE(renderer->frameStats().uploads, 3);
    EXPECT_TRUE(rt().textures().find("gfx/ButtonVoice1.png")->deviceHandle) << "the hidden picture is not ready";
    int later = 0, frames = 0;
    while (stage().transition()) {
        frame();
        if (!stage().transition()) break;
        later += renderer->frameStats().uploads;
        ++frames;
    }
    EXPECT_GE(frames, 25);
    EXPECT_EQ(later, 0);
    // Once the transition has ended, idle frames upload the prefetch (its
    // decodes may take a while on a busy machine: they are waited for).
    for (const auto& [name, texture] : rt().textures().all()) texture->hasTranslucency();
    runFor(0.5);
    for (const auto& [name, texture] : rt().textures().all())
        if (name.rfind("gfx/SceneRead3/", 0) == 0) {
            EXPECT_TRUE(texture->deviceHandle) << name;
        }
}

TEST_F(TextureLifetimeTest, ALostContextBringsBackExactlyTheTexturesInUse) {
    startWith(showing({"gfx/ButtonHome.png", "gfx/ButtonNext.png"}));
    runFor(0.1);
    stage().replaceScene(showing({"gfx/ButtonPrev.png"}));
    runFor(0.1);
    const Picture before = draw();
    auto prev = rt().textures().find("gfx/ButtonPrev.png");
    ASSERT_TRUE(prev);
    EXPECT_EQ(rt().textures().size(), 1u);
    EXPECT_EQ(rt().textures().heldPixelBytes(), 0u) << "pixels kept after their upload";
    const std::size_t bytes = static_cast<std::size_t>(prev->width()) * prev->height() * 4;
    EXPECT_EQ(renderer->frameStats().textureBytes, bytes + 4);  // and the white pixel

    ASSERT_TRUE(surface().recreateContext());
    native::init(1024, 768);
    renderer->drawFrame(stage());
    ASSERT_TRUE(renderer->drewLastFrame());
    EXPECT_EQ(renderer->frameStats().uploads, 1);
    EXPECT_EQ(renderer->frameStats().uploadBytes, bytes);
    EXPECT_EQ(rt().textures().size(), 1u);
    EXPECT_LT(picture().differenceFrom(before), 0.05);
}
