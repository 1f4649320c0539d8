#include "platform/input/KeyBindings.h"

#include <cctype>

namespace velkrin {
namespace {

std::string normalized(std::string_view key) {
    std::string out;
    for (char c : key)
        if (!std::isspace(static_cast<unsigned char>(c)) || !out.empty())
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    while (!out.empty() && std::isspace(static_cast<unsigned char>(out.back()))) out.pop_back();
    return out;
}

std::map<std::string, std::string> makeDefaults() {
    std::map<std::string, std::string> d{
        {"Forward", "W"},   {"Back", "S"},          {"Left", "A"},
        {"Right", "D"},     {"Fire", "Mouse Left"}, {"Zoom", "Mouse Right"},
        {"Reload", "R"},    {"Throw Grenade", "G"}, {"Jump", "Space"},
        {"Crouch", "C"},    {"Prone", "Z"},         {"Sprint", "Left Shift"},
        {"Lean Left", "Q"}, {"Lean Right", "E"},    {"Use", "F"},
        {"Fire Mode", "B"}, {"Melee", "V"},         {"Device Back", "Escape"},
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
    for (const auto& [action, keys] : defaults())
        if (!overrides.contains(action)) bind(action, keys);
    for (const auto& [action, keys] : overrides) bind(action, keys);
}

void KeyBindings::bind(const std::string& action, std::string_view keys) {
    while (!keys.empty()) {
        size_t comma = keys.find(',');
        std::string key = normalized(keys.substr(0, comma));
        if (!key.empty() && bound_.emplace(key, action).second)
            actionsByKey_[key].push_back(action);
        keys = comma == std::string_view::npos ? std::string_view{} : keys.substr(comma + 1);
    }
}

const std::vector<std::string>& KeyBindings::actionsFor(std::string_view key) const {
    static const std::vector<std::string> none;
    auto it = actionsByKey_.find(normalized(key));
    return it == actionsByKey_.end() ? none : it->second;
}

}  // namespace velkrin
