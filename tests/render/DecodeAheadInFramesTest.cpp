// Pictures decoded ahead on the main thread, as a browser page does without
// threads: the renderer decodes and uploads a prefetched folder over idle
// frames, never in a transition's, and a screen built afterwards of those
// pictures finds every one ready in its first frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/Texture.h"
#include "engine/stage/Stage.h"
#include "render/RenderFixture.h"

using namespace kite;

namespace {

std::unique_ptr<Scene> showing(const std::vector<std::string>& files) {
    auto scene = Scene::create();
    float x = 100;
    for (const std::string& f : files) {
        scene->add(Sprite::fromFile(f))->setPosition(x, 384);
        x += 150;
    }
    return scene;
}

bool inFolder(const std::string& name, const std::string& folder) { return name.rfind(folder, 0) == 0; }

}  // namespace

class DecodeAheadInFramesTest : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        rt().textures().setSlicedDecoding(true);
    }
};

TEST_F(DecodeAheadInFramesTest, APrefetchIsReadyOverIdleFramesAndTheNextScreensFirstFrameDecodesNothing) {
    const std::string folder = "gfx/SceneRead3/";
    TextureStore& store = rt().textures();
    startWith(showing({"gfx/ButtonHome.png"}));
    runFor(0.1);
    store.prefetchFolder(folder);
    std::vector<std::string> pictures;
    for (const auto& [name, texture] : store.all())
        if (inFolder(name, folder) && texture->valid()) pictures.push_back(name);
    ASSERT_GE(pictures.size(), 5u);

    // A transition that starts before a slice came leaves the queue alone.
    stage().replaceScene(showing({"gfx/ButtonNext.png"}), {TransitionKind::Fade, 0.5});
    frame();
    ASSERT_TRUE(stage().transition());
    const std::size_t queued = store.queuedDecodes();
    EXPECT_GE(queued, pictures.size());
    while (stage().transition()) {
        ASSERT_EQ(store.queuedDecodes(), queued) << "decoded in a transition's frame at " << now();
        frame();
    }

    // Idle frames decode and upload the folder, and keep no pixels after.
    for (int i = 0; i < 120 && store.queuedDecodes() > 0; ++i) frame();
    EXPECT_EQ(store.queuedDecodes(), 0u);
    runFor(0.1);
    for (const std::string& name : pictures) EXPECT_TRUE(store.find(name)->deviceHandle) << name;
    EXPECT_EQ(store.heldPixelBytes(), 0u) << "decoded pixels kept after their upload";

    const std::uint64_t waited = Texture::decodesOnFirstUse();
    stage().replaceScene(showing({pictures[0], pictures[1], pictures.back()}), {TransitionKind::Fade, 0.5});
    frame();
    ASSERT_TRUE(stage().transition());
    EXPECT_EQ(Texture::decodesOnFirstUse(), waited) << "the new screen's first frame decoded its pictures";
    EXPECT_EQ(renderer->frameStats().uploads, 0) << "the new screen's first frame uploaded its pictures";
}
