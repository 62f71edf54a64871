// The book closed in the middle of a page turn, with pictures decoding on
// workers and a lost context's reloads queued, and started again at once in
// the same process: the old run's decodes end with it, and the new run draws
// its splash as the first run did.
#include <gtest/gtest.h>

#include "app/NativeEntry.h"
#include "navigator/ScreenTable.h"
#include "render/RenderFixture.h"

using RestartTest = RenderFixture;

TEST_F(RestartTest, AStartAfterACloseDuringAPageTurnDrawsAsTheFirstLaunch) {
    startApp();
    runFor(0.5);
    const Picture firstSplash = draw();

    native::closeApp();
    frame();
    ASSERT_TRUE(navigator::install("SceneRead1"));
    native::init(1024, 768);
    runFor(1.5);
    tap(974, 50);  // the next page, once the press has shown
    for (int i = 0; i < 60 && !stage().transition(); ++i) frame();
    ASSERT_TRUE(stage().transition()) << "no page turn";
    native::init(1024, 768);  // every picture decoded again
    native::closeApp();

    ASSERT_TRUE(navigator::install());
    native::init(1024, 768);
    EXPECT_EQ(runningName(), "SceneSplash");
    EXPECT_TRUE(rt().textures().backgroundDecoding());
    runFor(0.5);
    EXPECT_LT(draw().differenceFrom(firstSplash), 0.05);
}
