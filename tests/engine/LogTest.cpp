// The error log: each failure said once, on stderr and as a trace line.
#include <gtest/gtest.h>

#include "engine/Runtime.h"
#include "engine/log/Log.h"

using namespace kite;

TEST(LogTest, EachMessageIsSaidOnceOnStderrAndInTheTrace) {
    Runtime& rt = Runtime::reset();
    rt.trace().setKeepInMemory(true);
    ::testing::internal::CaptureStderr();
    EXPECT_TRUE(rt.log().warning("shader program 'x' does not link"));
    EXPECT_FALSE(rt.log().warning("shader program 'x' does not link"));
    warn("font 'fonts/None.ttf' is not in the asset folder");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err,
              "picturebook: warning: shader program 'x' does not link\n"
              "picturebook: warning: font 'fonts/None.ttf' is not in the asset folder\n");
    auto lines = rt.trace().ofType("warning");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].json(), R"({"t":0,"type":"warning","message":"shader program 'x' does not link"})");
    EXPECT_EQ(rt.log().warnings().size(), 2u);
    // A new run starts with nothing said.
    EXPECT_TRUE(Runtime::reset().log().warnings().empty());
}
