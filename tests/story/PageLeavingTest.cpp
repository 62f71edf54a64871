// A page that has turned makes no more sounds of its own over the next page,
// although its objects still move during the page turn.
#include <gtest/gtest.h>

#include <string>

#include "app/GlobalVar.h"
#include "support/AppFixture.h"

using PageLeaving = AppFixture;

TEST_F(PageLeaving, ObjectsOfATurnedPageStaySilent) {
    for (int page = 1; page <= 9; ++page) {
        SetUp();
        GlobalVar::autoPlay = true;
        GlobalVar::showNaration = false;
        GlobalVar::playVoice = true;
        const std::string name = "SceneRead" + std::to_string(page);
        startOn(name);
        // Each page's own sounds are named after it: "sfx/s03periketawa.mp3".
        const std::string own = "sfx/s0" + std::to_string(page);
        double leftAt = -1;
        for (int i = 0; i < 60 * 60 && leftAt < 0; ++i) {
            frame();
            for (const auto& e : events("scene"))
                if (e.text("to") != name) leftAt = e.t;
        }
        ASSERT_GE(leftAt, 0) << name << " never turned";
        runFor(1.5);
        for (const auto& e : events("effect", "action", "play"))
            EXPECT_FALSE(e.t > leftAt && e.text("file").rfind(own, 0) == 0)
                << name << " played " << e.text("file") << " at " << e.t << ", after leaving at " << leftAt;
        TearDown();
    }
}
