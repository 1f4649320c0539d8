/*
 * Keeps each balance in two places, a saved key and a shared field, with the key as the authority.
 * Spending and earning both start from a fresh read of the key and end in `store`, which writes
 * both places.
 */
#include "state/Wallet.h"

#include <algorithm>

#include "platform/prefs/PreferenceStore.h"
#include "state/PlayerPref.h"
#include "state/PrefKeys.h"
#include "state/Saturating.h"

namespace velkrin {
namespace {
int& mirrorOf(Balance which) {
    switch (which) {
        case Balance::Medals: return PlayerPref::TotalMedal;
        case Balance::Grenades: return PlayerPref::TotalGrenade;
        case Balance::Armor: return PlayerPref::TotalArmor;
        case Balance::Cash: break;
    }
    // Cash leaves the switch by `break`, so the function returns a reference on every path.
    return PlayerPref::TotalDoller;
}
}  // namespace

const char* Wallet::keyOf(Balance which) {
    switch (which) {
        case Balance::Medals: return keys::kTotalMedal;
        case Balance::Grenades: return keys::kTotalGarnade;
        case Balance::Armor: return keys::kTotalArmor;
        case Balance::Cash: break;
    }
    return keys::kTotalDoller;
}

int Wallet::balance(Balance which) const {
    // A saved -5 gives 0 here and in the mirror, but the key keeps -5 until the next `store`.
    return mirrorOf(which) = std::max(0, prefs_.getInt(keyOf(which)));
}

bool Wallet::spend(Balance which, int amount) {
    int held = balance(which);
    // Spending exactly what is held is allowed and leaves 0.
    if (amount < 0 || amount > held) return false;
    store(which, held - amount);
    return true;
}

int Wallet::earn(Balance which, int amount) {
    int now = addSaturating(balance(which), std::max(0, amount));
    store(which, now);
    return now;
}

void Wallet::refreshAll() const {
    for (Balance b : {Balance::Cash, Balance::Medals, Balance::Grenades, Balance::Armor})
        balance(b);
}

void Wallet::store(Balance which, int value) {
    mirrorOf(which) = value;
    prefs_.setInt(keyOf(which), value);
}

}  // namespace velkrin
