#pragma once

namespace velkrin {

class PreferenceStore;

/// The sniper and the M1911: every save owns them, the menu marks them bought on its first
/// start, and a fresh save carries them.
inline constexpr int kStartingGuns[2] = {0, 1};

/// Whether the save owns shop gun `gun`.
bool ownsGun(const PreferenceStore& prefs, int gun);

/// The two shop guns a mission hands out, by gun number.
struct CarriedGuns {
    int primary;
    int secondary;
};

/// The shop guns a mission hands out for the chosen `primary` and `secondary`: a chosen gun
/// the save does not own gives way to the starting gun of its slot (the other one if that is
/// already carried), so a fresh save started straight into a mission plays with the starting
/// pair. The choice itself is left as stored.
CarriedGuns carriedGuns(const PreferenceStore& prefs, int primary, int secondary);

}  // namespace velkrin
