#include <gtest/gtest.h>

#include <fstream>

#include "app/DataPaths.h"
#include "app/Game.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "support/TempDir.h"

namespace velkrin {
namespace {

/// The cash the saved game holds after a headless run of the real game, with house ads
/// loading half a second after they are asked for, playing `script` from the splash.
int cashAfter(const std::string& script, int frames) {
    test::TempDir dir;
    std::ofstream(dir / "s.txt") << script;
    std::ofstream(dir / "settings.json")
        << R"({"network": "online", "ads": {"loadDelay": 0.5, "fillRate": 1}})";
    PlayerPref::resetToInitial();
    int rc = runGame({"--headless", "--house-ads", "--data-dir", (dir / "data").string(),
                      "--config", (dir / "settings.json").string(), "--frames",
                      std::to_string(frames), "--input-script", (dir / "s.txt").string(),
                      "--log-level", "warn"});
    PlayerPref::resetToInitial();
    EXPECT_EQ(rc, 0);
    auto opened = PreferenceStore::open(
        DataPaths::resolve((dir / "data").string(), (dir / "settings.json").string()).prefsFile());
    if (!opened.store) return -1;
    return opened.store->getInt(keys::kTotalDoller);
}

TEST(RewardedVideoRunTest, WatchingTheCashVideoPaysFifteenAndSkippingItPaysNothing) {
    // The video runs 15 s; its close button comes at the end, its skip at once. The first
    // visit's daily reward is closed first.
    const std::string menu = "3 tap Yes\n5.5 tap Close\n6 tap FreeCash\n";
    EXPECT_EQ(cashAfter(menu + "22 tap AdClose\n23 tap RewardOk\n", 24 * 60), 15);
    EXPECT_EQ(cashAfter(menu + "10 tap AdSkip\n", 11 * 60), 0);
}

}  // namespace
}  // namespace velkrin
