/*
 * Turns the program's arguments into a filled CliOptions, or into one message saying why they were
 * refused. The parser walks the list once: a flag sets a field, and an option that wants a value
 * takes the argument after it, with numbers converted and range-checked on the way. Rules between
 * options are checked after the walk, so their order on the line makes no difference. When a
 * message comes back, the fields read before the bad argument are already set, so the caller must
 * not use them.
 */
#include "app/Cli.h"

#include <charconv>

namespace velkrin {
namespace {
// Shorter steps make physics run hundreds of times a frame; longer ones let bodies tunnel.
constexpr double kShortestFixedDt = 0.001;
// Both bounds are also spelled out in the usage text and in the message for --fixed-dt, which must
// change with them.
constexpr double kLongestFixedDt = 0.1;

// Succeeds only when the whole text is one number that fits T; empty text fails in both branches.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    if constexpr (std::is_floating_point_v<T>) {
        try {
            // For "0.02s" stod reads 0.02 and sets used to 4, which differs from the size of 5, so
            // the text is refused.
            size_t used = 0;
            out = static_cast<T>(std::stod(text, &used));
            return used == text.size();
        } catch (...) {
            // stod throws when there is no number or it is out of range; both count as a plain
            // failure here.
            return false;
        }
    } else {
        // from_chars accepts no leading space or plus sign, and no minus for an unsigned type, so
        // --seed -1 fails.
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}
}  // namespace

std::string CliOptions::usage() {
    return "usage: velkrin [options]\n"
           "  --headless           run without a window or audio device\n"
           "  --scene NAME         start in a scene: splash, menu, mission, or a test bed such\n"
           "                       as sandbox, uigallery, playground\n"
           "  --mission N          start mission N (1-20) as if chosen on the level map\n"
           "  --autoplay           let the built-in bot play\n"
           "  --campaign           with --autoplay: play the whole game from the menu, the\n"
           "                       highest open mission each time, until the last is won\n"
           "  --house-ads          show house ads in a headless run too (else none is ready)\n"
           "  --frames N           stop after N frames\n"
           "  --fixed-dt S         physics step in seconds, 0.001 to 0.1 (default 0.02)\n"
           "  --screenshot FILE    save the last frame as a PNG picture\n"
           "  --seed N             seed of the random numbers\n"
           "  --input-script FILE  play scripted input: lines of SECONDS ACTION ARGS\n"
           "                       (tap NAME, key KEYNAME, hold BUTTON SECONDS, look DX DY)\n"
           "  --dump-ui FILE       write the visible UI as JSON when the run ends\n"
           "  --data-dir DIR       where the saved game lives\n"
           "  --config FILE        the settings file to read\n"
           "  --log-level LEVEL    debug, info, warn, error or off (default info)\n"
           "  --stats              at the end, print frames, frame times, draw calls,\n"
           "                       triangles and peak memory (F3 shows them in the window)\n"
           "  --help               show this text\n"
           "  --version            show the version\n";
}

std::optional<std::string> CliOptions::parse(const std::vector<std::string>& args,
                                             CliOptions& o) {
    for (size_t i = 0; i < args.size(); ++i) {
        // Bound before value() moves i on, so it still names the option when a message is built
        // from it.
        const std::string& a = args[i];
        // Takes the next argument and steps i past it: with "--scene menu" at 0 and 1, i becomes 1
        // and the loop goes on at 2.
        auto value = [&](std::string& out) -> bool {
            if (i + 1 >= args.size()) return false;
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") o.headless = true;
        else if (a == "--autoplay") o.autoplay = true;
        else if (a == "--campaign") o.campaign = true;
        else if (a == "--house-ads") o.houseAds = true;
        else if (a == "--stats") o.stats = true;
        else if (a == "--help" || a == "-h") o.help = true;
        else if (a == "--version") o.version = true;
        else if (a == "--scene" || a == "--screenshot" || a == "--data-dir" || a == "--config" ||
                 a == "--log-level" || a == "--input-script" || a == "--dump-ui") {
            if (!value(v) || v.empty()) return a + " needs a value";
            if (a == "--scene") o.scene = v;
            if (a == "--screenshot") o.screenshot = v;
            if (a == "--data-dir") o.dataDir = v;
            if (a == "--config") o.config = v;
            if (a == "--log-level") o.logLevel = v;
            if (a == "--input-script") o.inputScript = v;
            if (a == "--dump-ui") o.dumpUi = v;
        } else if (a == "--mission") {
            if (!value(v) || !parseNumber(v, o.mission) || o.mission < 1)
                return "--mission needs a mission number from 1";
        } else if (a == "--frames") {
            // Zero is allowed and runs no frame; it differs from the default of -1, which means no
            // limit was given.
            if (!value(v) || !parseNumber(v, o.frames) || o.frames < 0)
                return "--frames needs a whole number of frames";
        } else if (a == "--fixed-dt") {
            // Written as "not inside the range" because stod also reads "nan", for which both
            // comparisons are false.
            if (!value(v) || !parseNumber(v, o.fixedDt) ||
                !(o.fixedDt >= kShortestFixedDt && o.fixedDt <= kLongestFixedDt))
                return "--fixed-dt needs seconds from 0.001 to 0.1";
        } else if (a == "--seed") {
            if (!value(v) || !parseNumber(v, o.seed)) return "--seed needs a whole number";
            // Lets a given seed of 0 be told from no seed at all.
            o.seedGiven = true;
        } else {
            return "unknown option " + a;
        }
    }
    if (o.campaign && !o.autoplay) return "--campaign needs --autoplay";
    if (o.campaign && (o.mission > 0 || !o.scene.empty()))
        return "--campaign starts from the splash scene, without --mission or --scene";
    return std::nullopt;
}

}  // namespace velkrin
