/*
 * Turns the settings text into a `Settings` object by laying each accepted value over the built-in
 * defaults. `load` decides what a missing or unreadable file means and hands readable text to
 * `parse`, which walks the JSON through a `Reader`. The `Reader` checks type and range before it
 * assigns, and appends what it rejects to the caller's problem list. A bad field therefore costs
 * only itself, or its pair in the case of the window size, and reading goes on.
 */
#include "platform/settings/Settings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <sstream>

#include "platform/data/JsonText.h"
#include "platform/input/KeyNames.h"

namespace velkrin {
namespace {
using nlohmann::json;

class Reader {
public:
    Reader(const std::filesystem::path& file, std::vector<Settings::Problem>& problems)
        : file_(file.string()), problems_(problems) {}

    // `out` must already hold the default, because an absent key or a wrong type leaves it
    // untouched. A key set to null counts as present, so it is reported.
    template <class T>
    void read(const json& obj, const char* key, const std::string& path, T& out) {
        if (!obj.contains(key)) return;
        const json& v = obj.at(key);
        if (!fits<T>(v)) {
            problem(path, std::string("expected ") + typeName<T>());
            return;
        }
        out = v.get<T>();
    }

    void readNumber(const json& obj, const char* key, const std::string& path, float& out,
                    float min, float max) {
        // Starting from the current value lets a missing or mistyped field pass the range check,
        // so it isn't reported twice. This needs defaults inside the range. A fillRate of 1.5
        // fails against 0..1 and `out` stays 1.
        float v = out;
        read(obj, key, path, v);
        if (v < min || v > max) {
            std::ostringstream why;
            why << "expected a number from " << min << " to " << max;
            problem(path, why.str());
            return;
        }
        out = v;
    }

    // Null means skip the section, whether it is absent or has the wrong type. The pointer refers
    // into `obj` and is valid only while that document lives.
    const json* section(const json& obj, const char* key, const std::string& path) {
        if (!obj.contains(key)) return nullptr;
        if (!obj.at(key).is_object()) {
            problem(path, "expected an object");
            return nullptr;
        }
        return &obj.at(key);
    }

    // The message promises the default, so the caller must leave the field alone or put it back.
    void problem(const std::string& field, const std::string& why) {
        problems_.push_back({file_ + ": field \"" + field + "\": " + why + "; the default is used"});
    }

private:
    template <class T>
    static bool fits(const json& v) {
        // bool is tested first because it is an integral type too. The last branch rejects numbers
        // too large for T, such as 1e39 for a float.
        if constexpr (std::is_same_v<T, bool>) return v.is_boolean();
        else if constexpr (std::is_same_v<T, std::string>) return v.is_string();
        else if constexpr (std::is_integral_v<T>) return fitsWhole<T>(v);
        else return v.is_number() && std::abs(v.get<double>()) <= std::numeric_limits<T>::max();
    }
    template <class T>
    static bool fitsWhole(const json& v) {
        // Unsigned values are compared as such, since one above the int64_t range would not
        // survive the signed read below. For an int, 3000000000 is refused here, while -5 goes on
        // to the signed check.
        if (v.is_number_unsigned())
            return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        if (!v.is_number_integer()) return false;
        auto n = v.get<int64_t>();
        return n >= std::numeric_limits<T>::min() && n <= std::numeric_limits<T>::max();
    }
    template <class T>
    static const char* typeName() {
        if constexpr (std::is_same_v<T, bool>) return "true or false";
        else if constexpr (std::is_same_v<T, std::string>) return "a string";
        else if constexpr (std::is_integral_v<T>) return "a whole number";
        else return "a number";
    }

    std::string file_;
    std::vector<Settings::Problem>& problems_;
};

/// The first name of a comma-separated list of keys that no key has, else "".
std::string unknownKey(std::string_view keys) {
    // Takes one item per pass: "A, B" gives "A", then " B" trimmed to "B". Blank items are
    // skipped, so "A,,B" raises no complaint about the gap.
    while (!keys.empty()) {
        size_t comma = keys.find(',');
        std::string_view key = keys.substr(0, comma);
        size_t first = key.find_first_not_of(" \t");
        if (first != std::string_view::npos) {
            key = key.substr(first, key.find_last_not_of(" \t") - first + 1);
            if (!isKeyName(key)) return std::string(key);
        }
        keys = comma == std::string_view::npos ? std::string_view{} : keys.substr(comma + 1);
    }
    return {};
}
}  // namespace

Settings Settings::load(const std::filesystem::path& file, std::vector<Problem>& problems,
                        bool named) {
    std::error_code ec;
    const std::filesystem::file_type type = std::filesystem::status(file, ec).type();
    // Tested before `ec`, which may also be set for a missing file. `status` follows links, so a
    // dangling one ends up here as well.
    if (type == std::filesystem::file_type::not_found) {
        // A link to nothing is a mistake worth a word too.
        bool dangling = std::filesystem::is_symlink(file, ec);
        if (named || dangling)
            problems.push_back({file.string() + ": does not exist; all defaults are used"});
        return Settings{};
    }
    if (ec) {
        // Fatal, as it is unknown whether a file exists; the failures below are not.
        problems.push_back({file.string() + ": cannot be read: " + ec.message(), true});
        return Settings{};
    }
    std::string error;
    std::optional<std::string> text = jsontext::readFile(file, error);
    if (text) return parse(*text, file, problems);
    problems.push_back({file.string() + ": " + error + "; all defaults are used"});
    return Settings{};
}

Settings Settings::parse(std::string_view text, const std::filesystem::path& file,
                         std::vector<Problem>& problems) {
    Settings s;
    std::string error;
    std::optional<json> parsed = jsontext::parse(text, error);
    if (!parsed) {
        problems.push_back({file.string() + ": " + error + "; all defaults are used"});
        return s;
    }
    const json& root = *parsed;
    Reader r(file, problems);
    if (!root.is_object()) {
        r.problem("(top level)", "expected an object");
        return s;
    }
    r.read(root, "timeServerUrl", "timeServerUrl", s.timeServerUrl);
    r.read(root, "network", "network", s.network);
    // `read` checks only the type, so an unknown word is already stored and must be reset.
    if (s.network != "auto" && s.network != "online" && s.network != "offline") {
        r.problem("network", "expected \"auto\", \"online\" or \"offline\"");
        s.network = "auto";
    }
    if (const json* ads = r.section(root, "ads", "ads")) {
        r.read(*ads, "appId", "ads.appId", s.ads.appId);
        r.read(*ads, "bannerId", "ads.bannerId", s.ads.bannerId);
        r.read(*ads, "interstitialId", "ads.interstitialId", s.ads.interstitialId);
        r.read(*ads, "rewardedId", "ads.rewardedId", s.ads.rewardedId);
        r.read(*ads, "videoGameId", "ads.videoGameId", s.ads.videoGameId);
        r.readNumber(*ads, "fillRate", "ads.fillRate", s.ads.fillRate, 0.0f, 1.0f);
        r.readNumber(*ads, "loadDelay", "ads.loadDelay", s.ads.loadDelay, 0.0f, 60.0f);
    }
    if (const json* w = r.section(root, "window", "window")) {
        // Kept so that a bad size restores both sides: 1920 x 100 becomes 1280 x 720, not 1920 x
        // 720.
        Window d = s.window;
        r.read(*w, "width", "window.width", s.window.width);
        r.read(*w, "height", "window.height", s.window.height);
        r.read(*w, "fullscreen", "window.fullscreen", s.window.fullscreen);
        r.read(*w, "vsync", "window.vsync", s.window.vsync);
        if (s.window.width < 320 || s.window.height < 240 || s.window.width > 16384 ||
            s.window.height > 16384) {
            r.problem("window", "the window must be from 320 x 240 to 16384 x 16384");
            s.window.width = d.width;
            s.window.height = d.height;
        }
    }
    if (const json* keys = r.section(root, "keyBindings", "keyBindings")) {
        // Each binding stands alone: a rejected one gets no entry, and the others are still
        // stored, with their text unchanged.
        for (auto it = keys->begin(); it != keys->end(); ++it) {
            if (!it->is_string()) {
                r.problem("keyBindings." + it.key(), "expected a key name as a string");
            } else if (std::string unknown = unknownKey(it->get<std::string>()); !unknown.empty()) {
                r.problem("keyBindings." + it.key(), "no key is named \"" + unknown + "\"");
            } else {
                s.keyBindings[it.key()] = it->get<std::string>();
            }
        }
    }
    return s;
}

}  // namespace velkrin
