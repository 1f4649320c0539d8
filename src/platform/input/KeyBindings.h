#pragma once
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velkrin {

/// Which keys and mouse buttons drive which named buttons. The built-in defaults can be
/// changed per action from the settings file: the value names one key or several separated
/// by commas ("Left Ctrl, C"); an empty value leaves the action unbound. Key names are those
/// of the window's key events ("W", "Left Shift", "Space", "Mouse Left") in any letter case.
class KeyBindings {
public:
    static const std::map<std::string, std::string>& defaults();

    explicit KeyBindings(const std::map<std::string, std::string>& overrides = {});

    /// The actions a key drives (usually one, often none).
    const std::vector<std::string>& actionsFor(std::string_view key) const;

    /// The keys bound to an action, as they were written (empty: unbound).
    const std::vector<std::string>& keysFor(const std::string& action) const;
    /// The action's keys as the game started with them (built-in or from the settings file),
    /// comma-separated.
    std::string startKeysFor(const std::string& action) const;
    /// Keys written as the settings file writes them: "Mouse Left, Left Ctrl".
    static std::string joined(const std::vector<std::string>& keys);
    /// Binds `keys` (comma-separated, empty: none) to `action` in place of its keys.
    void rebind(const std::string& action, std::string_view keys);

private:
    void bind(const std::string& action, std::string_view keys);

    std::unordered_map<std::string, std::vector<std::string>> actionsByKey_;
    std::set<std::pair<std::string, std::string>> bound_;  // (key, action), each bound once
    std::map<std::string, std::vector<std::string>> keysByAction_;
    std::map<std::string, std::string> startKeys_;
};

}  // namespace velkrin
