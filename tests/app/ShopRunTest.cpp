#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "content/data/GunCatalog.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/PngFile.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

namespace fs = std::filesystem;

/// The text of the dumped element whose path ends in `suffix`, or "" when none is shown.
std::string dumpedText(const fs::path& dump, const std::string& suffix) {
    std::ifstream in(dump);
    for (const auto& e : nlohmann::json::parse(in)) {
        std::string path = e["path"];
        if (path.size() >= suffix.size() && path.ends_with(suffix)) return e["text"];
    }
    return "";
}

// The whole way through the real game: with cash saved, the player buys the MP5 (shop
// gun 2), makes it the primary, starts the first mission and holds it there.
TEST(ShopRunTest, AGunBoughtAndMadePrimaryIsTheOneInHandInTheNextMission) {
    test::TempDir dir;
    fs::create_directories(dir / "data");
    {
        auto opened = PreferenceStore::open(dir / "data" / "prefs.db");
        ASSERT_TRUE(opened.store) << opened.error;
        opened.store->setInt(keys::kTotalDoller, 1000);
    }
    std::ofstream(dir / "s.txt") << "3 tap Yes\n"
                                    "5.2 tap Close\n"  // the first visit's daily reward
                                    "5.5 tap Shop\n"
                                    "7 tap Gun2\n"
                                    "8 tap Buy\n"
                                    "9 tap YesBuyGun\n"
                                    "10 tap Primary\n"
                                    "11 tap Back\n"
                                    "12.5 tap Play\n"
                                    "13.5 tap Level1\n"
                                    "21 tap SkipFlyCamera\n";
    PlayerPref::resetToInitial();
    int rc = runGame({"--headless", "--data-dir", (dir / "data").string(), "--config",
                      (dir / "none.json").string(), "--frames", std::to_string(60 * 23),
                      "--input-script", (dir / "s.txt").string(), "--dump-ui",
                      (dir / "ui.json").string(), "--log-level", "warn"});
    std::string inHand = PlayerPref::CurrentWeaponName;
    PlayerPref::resetToInitial();
    EXPECT_EQ(rc, 3) << "the run stops inside the mission, unfinished";
    EXPECT_EQ(inHand, "MP5");
    EXPECT_EQ(dumpedText(dir / "ui.json", "/TxtWeaponName"), "MP5");

    auto opened = PreferenceStore::open(dir / "data" / "prefs.db");
    ASSERT_TRUE(opened.store);
    PreferenceStore& prefs = *opened.store;
    EXPECT_EQ(prefs.getInt(keys::isGunBuyed(2)), 1);
    EXPECT_EQ(prefs.getInt(keys::kPrimary), 2);
    EXPECT_EQ(prefs.getInt(keys::kSecandary), 1);
    EXPECT_EQ(prefs.getInt(keys::kTotalDoller), 1000 - content::gunCatalog().shopGun(2).shop->price)
        << "the MP5 was paid for, and the mission has not paid out yet";
}

/// The menu drawn after a script, as a picture.
Image drawMenu(const std::string& script) {
    test::TempDir dir;
    std::ofstream(dir / "s.txt") << "0.3 tap Close\n" << script;  // the first daily reward
    std::string shot = (dir / "shop.png").string();
    EXPECT_EQ(runGame({"--headless", "--scene", "menu", "--data-dir", (dir / "data").string(),
                       "--config", (dir / "none.json").string(), "--frames", "200",
                       "--input-script", (dir / "s.txt").string(), "--screenshot", shot,
                       "--log-level", "warn"}),
              0);
    Image picture;
    EXPECT_TRUE(readPng(shot, picture));
    return picture;
}

/// Pixels of a box that differ clearly between two pictures.
int differingPixels(const Image& a, const Image& b, int x0, int y0, int x1, int y1) {
    int differing = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const uint8_t* p = a.pixel(x, y);
            const uint8_t* q = b.pixel(x, y);
            int delta = 0;
            for (int c = 0; c < 3; ++c) delta = std::max(delta, std::abs(int(p[c]) - int(q[c])));
            differing += delta > 15;
        }
    return differing;
}

// The sniper rifle reaches left of the middle of the showroom, where the armor's icon on
// the items tab leaves the stand's room bare; the room itself looks the same in both.
TEST(ShopPictureTest, TheGunOnShowStandsInTheMiddleAndLeavesForTheItems) {
    Image guns = drawMenu("1 tap Shop\n");
    Image items = drawMenu("1 tap Shop\n2 tap ItemsTab\n2.5 tap Armor\n");
    ASSERT_EQ(guns.width, 1280);
    ASSERT_EQ(items.width, 1280);
    int left = differingPixels(guns, items, 440, 250, 555, 470);
    int right = differingPixels(guns, items, 725, 250, 850, 470);
    EXPECT_GT(left + right, 1000) << "the rifle: " << left << " + " << right;
    EXPECT_LT(differingPixels(guns, items, 400, 200, 470, 260), 20) << "the bare room";
}

}  // namespace
}  // namespace velkrin
