/*
 * Runs the whole game off-screen with a scripted set of taps, then compares the colour under the
 * wheel's pointer with the prize found in the saved preferences. The picture and the store are two
 * independent results of one seeded run, so a wheel that stops on one sector and pays for another
 * is caught. Preferences are written before the run and read after it, and the static player
 * values are reset on both sides.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/Game.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/PngFile.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

enum class Colour { Red, Green, Gold, Olive, Blue, Other };

/// The kind of sector a pixel of the wheel belongs to, by its paint.
Colour colourAt(Image& picture, int x, int y) {
    // The order of the tests matters because the ranges overlap. A gold pixel such as (200, 150,
    // 40) also meets the olive condition, and so does a green one such as (80, 160, 40), so both
    // are tested before olive.
    const uint8_t* p = picture.pixel(x, y);
    int r = p[0], g = p[1], b = p[2];
    if (r > 150 && g < 80) return Colour::Red;
    if (r > 150 && g > 110 && b < 80) return Colour::Gold;
    if (b > r + 40 && b > g) return Colour::Blue;
    if (g > r + 40 && g > b + 40) return Colour::Green;
    if (g > b + 25 && r > b + 20) return Colour::Olive;
    return Colour::Other;
}

struct WheelRun {
    Image picture;
    int cash = 0, medals = 0, grenades = 0, armor = 0;
};

/// The menu with $1000 saved: the wheel opened, spun once for coins when `spin`, and drawn
/// after the spin has stopped.
WheelRun wheelRun(bool spin) {
    test::TempDir dir;
    {
        // The enclosing block ends this store's life before the game opens the same file.
        auto opened = PreferenceStore::open(dir / "prefs.db");
        EXPECT_TRUE(opened.store) << opened.error;
        opened.store->setInt(keys::kTotalDoller, 1000);
    }
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before the game reads it. At 60 frames a second the 420 frames last 7 seconds, while a
    // 4-second spin tapped at 1.6 stops at about 5.6.
    std::ofstream(dir / "s.txt") << "0.5 tap Close\n1 tap WHEEL\n"
                                 << (spin ? "1.6 tap PaidTurn\n" : "");
    std::ofstream(dir / "settings.json") << "{}";
    std::string shot = (dir / "wheel.png").string();
    // These values are static and outlive a run. Resetting them here keeps earlier tests out of
    // this run, and the reset afterwards keeps this run out of later tests.
    PlayerPref::resetToInitial();
    EXPECT_EQ(runGame({"--headless", "--scene", "menu", "--seed", "7", "--frames", "420",
                       "--input-script", (dir / "s.txt").string(), "--screenshot", shot,
                       "--data-dir", dir.path().string(), "--config",
                       (dir / "settings.json").string(), "--log-level", "warn"}),
              0);
    PlayerPref::resetToInitial();
    WheelRun run;
    EXPECT_TRUE(readPng(shot, run.picture));
    // Opened afresh, so the totals are what the game really saved.
    auto opened = PreferenceStore::open(dir / "prefs.db");
    run.cash = opened.store->getInt(keys::kTotalDoller);
    run.medals = opened.store->getInt(keys::kTotalMedal);
    run.grenades = opened.store->getInt(keys::kTotalGarnade);
    run.armor = opened.store->getInt(keys::kTotalArmor);
    return run;
}

// Just under the pointer, beside the sector's icon: the sector the wheel rests on.
constexpr int kUnderPointerX = 479, kUnderPointerY = 305;

TEST(FortuneWheelPictureTest, TheWheelRestsOnTheSectorWhosePrizeTheSeededSpinStored) {
    WheelRun still = wheelRun(false);
    ASSERT_EQ(still.picture.width, 1280);
    EXPECT_EQ(colourAt(still.picture, kUnderPointerX, kUnderPointerY), Colour::Red);  // jackpot
    EXPECT_EQ(still.cash, 1000);

    WheelRun spun = wheelRun(true);
    ASSERT_EQ(spun.picture.width, 1280);
    // The other three kinds are tested first, because with them the cash is simply the 700 left
    // after the cost. Of the cash prizes, 5700 or more means at least 5000 was won, the red
    // jackpot; less means a green sector.
    Colour expected = spun.medals > 0     ? Colour::Gold
                      : spun.grenades > 0 ? Colour::Olive
                      : spun.armor > 0    ? Colour::Blue
                      : spun.cash >= 5700 ? Colour::Red
                                          : Colour::Green;
    EXPECT_EQ(colourAt(spun.picture, kUnderPointerX, kUnderPointerY), expected);
    // A spin that took its 300 and stored no prize would leave exactly 700 and fail here.
    EXPECT_GT(spun.cash + spun.medals + spun.grenades + spun.armor, 700);  // paid and won
}

}  // namespace
}  // namespace velkrin
