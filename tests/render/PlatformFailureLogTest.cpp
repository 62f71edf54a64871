// Platform calls that fail are said on the log once, naming what failed,
// while the app draws on without the failed thing.
#include <gtest/gtest.h>

#include "engine/backend/gles2/ShaderProgram.h"
#include "engine/backend/sdl/TtfFonts.h"
#include "engine/nodes/Label.h"
#include "render/RenderFixture.h"

using namespace kite;

using PlatformFailureLog = RenderFixture;

TEST_F(PlatformFailureLog, AShaderThatDoesNotCompileOrLinkIsSaidWithTheDriversMessage) {
    draw();  // the renderer's own program is built and current
    const char* vertex = "attribute vec4 a_position; void main() { gl_Position = a_position; }";
    const char* fragment = "precision mediump float; void main() { gl_FragColor = vec4(1.0); }";
    struct Case {
        const char* name;
        const char* vertex;
        const char* fragment;
        const char* said;
    } cases[] = {
        {"broken-vertex", "void main() { gl_Position = nonsense; }", fragment, "vertex shader does not compile"},
        {"broken-fragment", vertex, "void main() { gl_FragColor = 1; }", "fragment shader does not compile"},
        // A varying the vertex shader never writes but the fragment one reads.
        {"unlinked", vertex,
         "precision mediump float; varying vec4 v_missing; void main() { gl_FragColor = v_missing; }",
         "does not link"},
    };
    for (const Case& c : cases) {
        const std::size_t before = rt().log().warnings().size();
        EXPECT_EQ(buildShaderProgram(c.name, c.vertex, c.fragment, {"a_position"}), 0u) << c.name;
        ASSERT_EQ(rt().log().warnings().size(), before + 1) << c.name;
        const std::string& said = rt().log().warnings().back();
        EXPECT_NE(said.find(c.name), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
    EXPECT_EQ(events("warning").size(), 3u);
    const GLuint good = buildShaderProgram("good", vertex, fragment, {"a_position"});
    EXPECT_NE(good, 0u);
    glDeleteProgram(good);
    EXPECT_EQ(rt().log().warnings().size(), 3u) << "a program that builds was reported";
}

TEST_F(PlatformFailureLog, AMissingFontIsSaidOnceAndItsLabelDrawsNothing) {
    auto scene = filled({0, 0, 0});
    auto label = Label::create("Hello", "fonts/Nowhere.ttf", 40, {400, 100});
    label->setPosition(512, 384);
    scene->add(std::move(label));
    startWith(std::move(scene));
    const Picture p = draw();
    draw();
    EXPECT_TRUE(near(p.at(512, 384), {0, 0, 0}));
    auto warnings = events("warning");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].text("message").find("fonts/Nowhere.ttf"), std::string::npos) << warnings[0].json();
    // A font that is there is no warning.
    TtfFonts fonts;
    EXPECT_NE(fonts.resolve("fonts/MarkerFelt.ttf"), "");
    EXPECT_EQ(events("warning").size(), 1u);
}
