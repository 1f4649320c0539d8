/*
 * Settles which two guns a mission hands out by checking each choice against the save, primary
 * first, without writing anything back.
 */
#include "state/CarriedGuns.h"

#include "platform/prefs/PreferenceStore.h"
#include "state/PrefKeys.h"

namespace velkrin {

bool ownsGun(const PreferenceStore& prefs, int gun) {
    return gun == kStartingGuns[0] || gun == kStartingGuns[1] ||
           prefs.getInt(keys::isGunBuyed(gun)) == 1;
}

CarriedGuns carriedGuns(const PreferenceStore& prefs, int primary, int secondary) {
    auto fallBack = [&](int chosen, int slot, int other) {
        if (ownsGun(prefs, chosen)) return chosen;
        int start = kStartingGuns[slot];
        // With 5 unowned and 0 as secondary, the primary becomes 1.
        return start != other ? start : kStartingGuns[1 - slot];
    };
    CarriedGuns carried{fallBack(primary, 0, secondary), 0};
    // Needs the settled primary, which may itself have fallen back.
    carried.secondary = fallBack(secondary, 1, carried.primary);
    return carried;
}

}  // namespace velkrin
