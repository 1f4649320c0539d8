#include <gtest/gtest.h>

#include <limits>

#include "platform/prefs/PreferenceStore.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "state/Wallet.h"

namespace velkrin {
namespace {

constexpr int kTop = std::numeric_limits<int>::max();

// Each balance is its saved key with the shared state's mirror beside it: spending refuses
// what is not there, earning stops at the top of the int range instead of wrapping.
TEST(WalletTest, SpendingAndEarningKeepTheKeyAndItsMirrorTogetherAndInRange) {
    struct Case {
        Balance balance;
        int held;
        bool spend;  // else earn
        int amount;
        bool done;
        int after;
    };
    const Case cases[] = {
        {Balance::Cash, 500, true, 300, true, 200},
        {Balance::Cash, 500, true, 500, true, 0},
        {Balance::Medals, 299, true, 300, false, 299},  // one short: nothing changes
        {Balance::Grenades, 1, true, -1, false, 1},     // a negative price is no price
        {Balance::Armor, -4, true, 0, true, 0},         // a negative saved value reads as 0
        {Balance::Cash, kTop - 10, false, 100, true, kTop},
        {Balance::Medals, 40, false, 2, true, 42},
        {Balance::Grenades, 3, false, -5, true, 3},  // nothing earned is nothing taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Wallet::keyOf(c.balance)) + " " + std::to_string(c.held) +
                     (c.spend ? " spend " : " earn ") + std::to_string(c.amount));
        PlayerPref::resetToInitial();
        auto prefs = PreferenceStore::inMemory();
        prefs->setInt(Wallet::keyOf(c.balance), c.held);
        Wallet wallet(*prefs);
        if (c.spend)
            EXPECT_EQ(wallet.spend(c.balance, c.amount), c.done);
        else
            EXPECT_EQ(wallet.earn(c.balance, c.amount), c.after);
        EXPECT_EQ(wallet.balance(c.balance), c.after);
        EXPECT_EQ(prefs->getInt(Wallet::keyOf(c.balance)), c.after);
    }
    auto prefs = PreferenceStore::inMemory();
    prefs->setInt(keys::kTotalDoller, 7);
    prefs->setInt(keys::kTotalMedal, 8);
    prefs->setInt(keys::kTotalGarnade, 9);
    prefs->setInt(keys::kTotalArmor, 10);
    Wallet(*prefs).refreshAll();
    EXPECT_EQ(PlayerPref::TotalDoller, 7);
    EXPECT_EQ(PlayerPref::TotalMedal, 8);
    EXPECT_EQ(PlayerPref::TotalGrenade, 9);
    EXPECT_EQ(PlayerPref::TotalArmor, 10);
    PlayerPref::resetToInitial();
}

}  // namespace
}  // namespace velkrin
