/*
 * Checks the shipped gun prices against the shipped mission rewards, and checks that a broken
 * price table is refused with a useful message. The first test loads both data files and works out
 * what a player can earn. The second edits the catalogue's own text, writes it to a temporary
 * folder and loads it from there, so the shipped file is only read.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "content/data/GunCatalog.h"
#include "content/data/MissionTable.h"
#include "platform/data/DataFile.h"
#include "state/AllMissionInfo.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

using content::gunCatalog;

TEST(GunCatalogTest, TheFirstGunForSaleTakesAboutThreeMissionsOfRewards) {
    AllMissionInfo missions;
    content::loadMissionTable(content::missionTableFile(), missions);
    int earned[4] = {0, 0, 0, 0};  // after 0, 1, 2 and 3 missions, every infected down
    // Two per kill plus 12 per mission: a mission of 8 kills would add 28.
    for (int m = 1; m <= 3; ++m)
        earned[m] = earned[m - 1] + 2 * missions.TotalKillInMission[m - 1] + 12;
    const content::GunCatalog& catalog = gunCatalog();
    int cheapest = 0;
    for (int n = 0; n < catalog.shopGunCount(); ++n) {
        const content::ShopEntry& shop = *catalog.shopGun(n).shop;
        if (shop.ownedAtStart || !shop.IsBuyedByDoller) continue;
        // Zero means no gun found yet. If none qualified, it would stay 0 and the first comparison
        // below would fail.
        if (cheapest == 0 || shop.price < cheapest) cheapest = shop.price;
    }
    EXPECT_GT(cheapest, earned[2]);
    EXPECT_LE(cheapest, earned[3]);
    const content::ShopPrices& prices = catalog.prices;
    ASSERT_EQ(prices.upgradePrice.size(), 5u);
    ASSERT_EQ(prices.itemUpgradePrice.size(), 5u);
    // Stops before the fifth price, which is 0 in the shipped table and would break the rise 50,
    // 70, 110, 170.
    for (int level = 1; level < 4; ++level)
        EXPECT_GT(prices.upgradePrice[level], prices.upgradePrice[level - 1]) << level;
    EXPECT_LT(prices.grenadePrice, cheapest);
    EXPECT_LT(prices.armorPrice, cheapest);
}

TEST(GunCatalogTest, ABadPriceTableNamesTheFileAndTheField) {
    std::ifstream in(content::gunCatalogFile());
    std::stringstream shipped;
    shipped << in.rdbuf();
    const std::string text = shipped.str();
    const std::string table = R"("upgradePrice": [50, 70, 110, 170, 0])";
    // Without a match, the replace below would throw on an invalid position, so the test stops
    // here if the shipped table is edited.
    ASSERT_NE(text.find(table), std::string::npos);
    struct Case {
        const char* replacement;
        const char* field;
    };
    const Case cases[] = {
        {R"("upgradePrice": [50, 70, 110, 170])", "shopPrices.upgradePrice"},
        {R"("upgradePrice": [50, -70, 110, 170, 0])", "shopPrices.upgradePrice[1]"},
        {R"("upgradePrice": "cheap")", "shopPrices.upgradePrice"},
        {R"("upgradePrices": [50, 70, 110, 170, 0])", "shopPrices.upgradePrice"},
    };
    test::TempDir dir;
    for (const Case& c : cases) {
        std::string broken = text;
        broken.replace(broken.find(table), table.size(), c.replacement);
        // The unnamed stream closes at the end of this statement, so the loader sees the complete
        // text.
        std::ofstream(dir / "guns.json") << broken;
        try {
            content::loadGunCatalog(dir / "guns.json");
            ADD_FAILURE() << "accepted " << c.replacement;
        } catch (const DataError& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("guns.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

}  // namespace
}  // namespace velkrin
