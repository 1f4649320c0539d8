/*
 * Keeps a two-way table between keys and actions, built from defaults and overrides and changed
 * later by rebind. Lookups by key use a trimmed lower-case form, while the lists per action keep
 * the spelling as written. bind feeds both directions and the set of pairs together, and rebind
 * takes an action out of all of them before binding it anew. The starting keys are recorded once,
 * at the end of the constructor, so later rebinds do not alter them.
 */
#include "platform/input/KeyBindings.h"

#include <cctype>

namespace velkrin {
namespace {

// Gives the form in which keys are compared: " Left Shift " becomes "left shift", with the inner
// space kept. The cast to unsigned char is needed because the cctype functions are undefined for
// negative char values.
std::string normalized(std::string_view key) {
    std::string out;
    for (char c : key)
        if (!std::isspace(static_cast<unsigned char>(c)) || !out.empty())
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
    return out;
}

std::string trimmed(std::string_view key) {
    size_t first = key.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    size_t last = key.find_last_not_of(" \t");
    return std::string(key.substr(first, last - first + 1));
}

std::map<std::string, std::string> makeDefaults() {
    std::map<std::string, std::string> d{
        {"Forward", "W"},   {"Back", "S"},          {"Left", "A"},
        {"Right", "D"},     {"Fire", "Mouse Left"}, {"Zoom", "Mouse Right"},
        {"Reload", "R"},    {"Throw Grenade", "G"}, {"Jump", "Space"},
        {"Crouch", "C"},    {"Prone", "Z"},         {"Sprint", "Left Shift"},
        {"Lean Left", "Q"}, {"Lean Right", "E"},    {"Use", "F"},
        {"Fire Mode", "B"}, {"Melee", "V"},         {"Device Back", "Escape"},
        {"First Aid", "H"}, {"Buy Ammo", "J"},      {"Armor", "K"},
    };
    for (int i = 1; i <= 9; ++i) d["Select Weapon " + std::to_string(i)] = std::to_string(i);
    return d;
}

}  // namespace

const std::map<std::string, std::string>& KeyBindings::defaults() {
    static const std::map<std::string, std::string> table = makeDefaults();
    return table;
}

KeyBindings::KeyBindings(const std::map<std::string, std::string>& overrides) {
    // An action named in the overrides skips its default altogether, so its override replaces the
    // built-in keys instead of adding to them.
    for (const auto& [action, keys] : defaults())
        if (!overrides.contains(action)) bind(action, keys);
    for (const auto& [action, keys] : overrides) bind(action, keys);
    // An action overridden with no keys got no entry from bind. It gets an empty list here, so
    // startKeys_ covers every default action.
    for (const auto& [action, keys] : defaults()) keysByAction_.try_emplace(action);
    for (const auto& [action, keys] : keysByAction_) startKeys_[action] = joined(keys);
}

void KeyBindings::bind(const std::string& action, std::string_view keys) {
    while (!keys.empty()) {
        size_t comma = keys.find(',');
        std::string key = normalized(keys.substr(0, comma));
        // emplace reports false for a pair already present, so "W, w" binds once, under the first
        // spelling. The same key under another action is a different pair, and then the key drives
        // both.
        if (!key.empty() && bound_.emplace(key, action).second) {
            actionsByKey_[key].push_back(action);
            keysByAction_[action].push_back(trimmed(keys.substr(0, comma)));
        }
        keys = comma == std::string_view::npos ? std::string_view{} : keys.substr(comma + 1);
    }
}

std::string KeyBindings::joined(const std::vector<std::string>& keys) {
    std::string out;
    for (const std::string& k : keys) out += (out.empty() ? "" : ", ") + k;
    return out;
}

const std::vector<std::string>& KeyBindings::keysFor(const std::string& action) const {
    static const std::vector<std::string> none;
    auto it = keysByAction_.find(action);
    return it == keysByAction_.end() ? none : it->second;
}

std::string KeyBindings::startKeysFor(const std::string& action) const {
    auto it = startKeys_.find(action);
    return it == startKeys_.end() ? std::string{} : it->second;
}

void KeyBindings::rebind(const std::string& action, std::string_view keys) {
    for (const std::string& old : keysFor(action)) {
        // The stored spelling has to be normalized again to match the pair. A pair left behind
        // would make bind refuse this key for the action later.
        bound_.erase({normalized(old), action});
        auto it = actionsByKey_.find(normalized(old));
        if (it == actionsByKey_.end()) continue;
        std::erase(it->second, action);
        if (it->second.empty()) actionsByKey_.erase(it);
    }
    // Cleared only now because the loop above walks this same vector by reference.
    keysByAction_[action].clear();
    bind(action, keys);
}

const std::vector<std::string>& KeyBindings::actionsFor(std::string_view key) const {
    static const std::vector<std::string> none;
    auto it = actionsByKey_.find(normalized(key));
    return it == actionsByKey_.end() ? none : it->second;
}

}  // namespace velkrin
