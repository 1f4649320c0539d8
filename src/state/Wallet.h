#pragma once

namespace velkrin {
class PreferenceStore;

/// The saved balances the player earns and spends.
enum class Balance { Cash, Medals, Grenades, Armor };

/// The one way to earn and spend the saved balances: cash, medals, grenades and armor kits.
/// Each balance is a saved key mirrored in the shared state (`PlayerPref::TotalDoller`,
/// `TotalMedal`, `TotalGrenade`, `TotalArmor`); the wallet reads the key and writes the key
/// and the mirror together. A balance never goes below zero and stops at the top of the int
/// range instead of wrapping.
///
/// Its writes join the store's open `PreferenceStore::Batch`, so an event that pays for
/// something opens one batch around the payment and what it buys, and the two land together:
///
///     PreferenceStore::Batch purchase(prefs);
///     if (!Wallet(prefs).spend(Balance::Cash, price)) return;  // too little: nothing changes
///     prefs.setInt(keys::isGunBuyed(gun), 1);
class Wallet {
public:
    explicit Wallet(PreferenceStore& prefs) : prefs_(prefs) {}

    /// The saved balance (a negative saved value reads as 0); its mirror is set to it.
    int balance(Balance which) const;
    /// Takes `amount` (0 or more) if the balance holds it and returns true; otherwise
    /// changes nothing and returns false.
    bool spend(Balance which, int amount);
    /// Adds `amount` (a negative amount adds nothing) and returns the new balance.
    int earn(Balance which, int amount);
    /// Sets every mirror in the shared state to its saved balance.
    void refreshAll() const;

    static const char* keyOf(Balance which);

private:
    void store(Balance which, int value);
    PreferenceStore& prefs_;
};

}  // namespace velkrin
