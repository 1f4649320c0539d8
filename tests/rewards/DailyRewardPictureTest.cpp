#include <gtest/gtest.h>

#include <fstream>

#include "app/Game.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/PngFile.h"
#include "platform/web/TimeServer.h"
#include "state/PrefKeys.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

bool amber(const Image& picture, int x, int y) {
    const uint8_t* p = picture.pixel(x, y);
    return p[0] > 180 && p[1] > 120 && p[1] < 190 && p[2] < 80;
}

/// The panel scene drawn off-screen after 120 frames (plenty for the loopback answer), with
/// a claim stored (or none) and the server pinned at 2026-12-25 15:00:00.
Image drawPanel(const std::string& claimedAt) {
    TimeServer server(TimeServerOptions{.port = 0, .fixed = parseClockReading("2026-12-25/15:00:00")});
    std::string error;
    EXPECT_TRUE(server.start(error)) << error;
    test::TempDir dir;
    if (!claimedAt.empty()) {
        auto opened = PreferenceStore::open(dir / "prefs.db");
        EXPECT_TRUE(opened.store) << opened.error;
        opened.store->setString(keys::kTimer, claimedAt);
        opened.store->setInt(keys::kDate, 20261225);
    }
    std::ofstream(dir / "settings.json")
        << R"({"network": "online", "timeServerUrl": ")" << server.url() << R"("})";
    std::string shot = (dir / "panel.png").string();
    EXPECT_EQ(runGame({"--headless", "--scene", "dailyreward", "--frames", "120", "--screenshot",
                       shot, "--data-dir", dir.path().string(), "--config",
                       (dir / "settings.json").string(), "--log-level", "warn"}),
              0);
    Image picture;
    EXPECT_TRUE(readPng(shot, picture));
    return picture;
}

// The ring around (640, 283), radius 68, fills clockwise from twelve o'clock with the share
// of the waiting period that remains; the claim button is bright only when it can be pressed.
TEST(DailyRewardPictureTest, TheRingShowsTheRemainingShareAndTheButtonWhetherItCanBePressed) {
    Image first = drawPanel("");
    ASSERT_EQ(first.width, 1280);
    EXPECT_FALSE(amber(first, 708, 283));  // nothing to wait for: the ring is empty
    EXPECT_TRUE(amber(first, 520, 532));

    Image waiting = drawPanel("10:00:00");  // 7 of the 12 hours remain
    ASSERT_EQ(waiting.width, 1280);
    EXPECT_TRUE(amber(waiting, 708, 283));   // three o'clock
    EXPECT_TRUE(amber(waiting, 640, 351));   // six o'clock
    EXPECT_FALSE(amber(waiting, 572, 283));  // nine o'clock: beyond 7/12 of the turn
    EXPECT_FALSE(amber(waiting, 520, 532));
}

}  // namespace
}  // namespace velkrin
