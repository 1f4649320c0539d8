#include <gtest/gtest.h>

#include <fstream>

#include "app/Game.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/PngFile.h"
#include "state/PrefKeys.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

bool amber(const Image& picture, int x, int y) {
    const uint8_t* p = picture.pixel(x, y);
    return p[0] > 180 && p[1] > 120 && p[1] < 190 && p[2] < 80;
}

// Ten lifetime kills: "Kill 10 Zombies" is ready and drawn first with its claim button; the
// row below, "Kill 25 Zombies" at 40 %, shows a bar filled to 40 %.
TEST(QuestPanelPictureTest, TheReadyQuestShowsItsClaimButtonAndTheNextItsBar) {
    test::TempDir dir;
    {
        auto opened = PreferenceStore::open(dir / "prefs.db");
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setInt(keys::kTotalKillsAllMissions, 10);
    }
    // The first visit's daily reward opens over the menu; offline, it cannot open again.
    std::ofstream(dir / "open.txt") << "0.3 tap Close\n0.5 tap Quests\n";
    std::ofstream(dir / "settings.json") << R"({"network": "offline"})";
    std::string shot = (dir / "quests.png").string();
    ASSERT_EQ(runGame({"--headless", "--scene", "menu", "--frames", "90", "--screenshot", shot,
                       "--input-script", (dir / "open.txt").string(), "--config",
                       (dir / "settings.json").string(), "--data-dir",
                       dir.path().string(), "--log-level", "warn"}),
              0);
    Image picture;
    ASSERT_TRUE(readPng(shot, picture));
    ASSERT_EQ(picture.width, 1280);
    EXPECT_TRUE(amber(picture, 880, 164));  // row 1: the claim button
    // The bars run from x = 666 to 938.
    EXPECT_TRUE(amber(picture, 760, 248));   // row 2: within its 40 %
    EXPECT_FALSE(amber(picture, 880, 248));  // row 2: beyond it the track is dark
    EXPECT_TRUE(amber(picture, 700, 332));   // row 3: "Kill 50 Zombies" at 20 %...
    EXPECT_FALSE(amber(picture, 760, 332));  // ...stops short of 40 %
}

}  // namespace
}  // namespace velkrin
