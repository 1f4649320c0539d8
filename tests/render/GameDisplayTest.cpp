/*
 * Runs the whole game through `runGame` with command-line arguments and judges it from outside: by
 * its exit code, the picture it writes and what it prints to stderr. Both runs get a data
 * directory inside a temporary one and a fixed frame count.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "app/Game.h"
#include "platform/render/PngFile.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

TEST(GameDisplayTest, AHeadlessRunSavesItsLastFrameAsAPicture) {
    test::TempDir dir;
    std::string shot = (dir / "shot.png").string();
    ASSERT_EQ(runGame({"--headless", "--scene", "sandbox", "--frames", "3", "--screenshot", shot,
                       "--data-dir", (dir / "data").string(), "--log-level", "warn"}),
              0);
    Image picture;
    ASSERT_TRUE(readPng(shot, picture));
    EXPECT_EQ(picture.width, 1280);
    EXPECT_EQ(picture.height, 720);
}

TEST(GameDisplayTest, WithoutADisplayAWindowedRunStopsAndNamesTheHeadlessOption) {
    // The only video driver left is the off-screen one: there is no display.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    test::TempDir dir;
    testing::internal::CaptureStderr();
    int rc = runGame({"--scene", "sandbox", "--frames", "1", "--data-dir", (dir / "data").string(),
                      "--log-level", "error"});
    std::string err = testing::internal::GetCapturedStderr();
    // The run ends with code 2 here, where the finished headless run gives 0.
    EXPECT_EQ(rc, 2);
    EXPECT_NE(err.find("--headless"), std::string::npos) << err;
}

}  // namespace
}  // namespace velkrin
