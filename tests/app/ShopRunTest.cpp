#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Game.h"
#include "content/data/GunCatalog.h"
#include "platform/prefs/PreferenceStore.h"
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
    std::ofstream(dir / "s.txt") << "1 tap Yes\n"
                                    "3.5 tap Shop\n"
                                    "5 tap Gun2\n"
                                    "6 tap Buy\n"
                                    "7 tap YesBuyGun\n"
                                    "8 tap Primary\n"
                                    "9 tap Back\n"
                                    "10.5 tap Play\n"
                                    "11.5 tap Level1\n"
                                    "19 tap SkipFlyCamera\n";
    PlayerPref::resetToInitial();
    int rc = runGame({"--headless", "--data-dir", (dir / "data").string(), "--config",
                      (dir / "none.json").string(), "--frames", std::to_string(60 * 21),
                      "--input-script", (dir / "s.txt").string(), "--dump-ui",
                      (dir / "ui.json").string(), "--log-level", "warn"});
    std::string inHand = PlayerPref::CurrentWeaponName;
    PlayerPref::resetToInitial();
    EXPECT_EQ(rc, 0);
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

}  // namespace
}  // namespace velkrin
