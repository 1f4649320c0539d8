/*
 * Turns script text into steps sorted by time and plays them into the engine as the clock reaches
 * them. Loading checks the file's type and size, then passes its text to the parser, which stops
 * at the first bad line with a message naming it. During play the frame hook lets go of what
 * earlier frames pressed, reads the clock, and then runs the steps that are due. Steps act through
 * the event hub, the input state or a tap on the UI found at that moment.
 */
#include "app/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <sstream>

#include "app/UiDump.h"
#include "app/UiTap.h"
#include "platform/core/Engine.h"
#include "platform/events/EventHub.h"
#include "platform/input/InputService.h"
#include "platform/input/KeyBindings.h"
#include "platform/input/KeyNames.h"
#include "platform/log/Log.h"

namespace velkrin {

namespace {
// A script is a few hundred lines; anything far larger is not one.
constexpr std::uintmax_t kMostScriptBytes = 1 << 20;

/// A finite number ("nan" and "inf" are not times or distances).
bool number(const std::string& text, double& out) {
    // The end check refuses trailing characters, so "1.5s" fails although its first three
    // characters are a number.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size() && std::isfinite(out);
}

// Names are checked against the default bindings, so a misspelt button fails at parse time and not
// in the middle of a run.
bool isButton(const std::string& name) {
    return KeyBindings::defaults().contains(name);
}

/// The words of a line up to a `#`.
std::vector<std::string> words(const std::string& line) {
    // Without a `#`, find gives npos and substr takes the whole line. Splitting on whitespace also
    // drops the carriage return that a binary read leaves at the end of a line.
    std::istringstream in(line.substr(0, line.find('#')));
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

/// The rest of a line after its first two words, as one name ("Left Shift", "NO, THANKS").
std::string tail(const std::vector<std::string>& w) {
    // Words are joined by single spaces, so a name written with several blanks in a row comes out
    // with one.
    std::string out;
    for (size_t i = 2; i < w.size(); ++i) out += (i > 2 ? " " : "") + w[i];
    return out;
}

// Returns what is wrong with the line, or nullopt once `s` is filled. On an error `s` may be
// partly filled, and parse() drops it.
std::optional<std::string> parseStep(const std::vector<std::string>& w, InputScript::Step& s) {
    if (w.size() < 2) return "expected SECONDS ACTION ...";
    if (!number(w[0], s.at) || s.at < 0) return "\"" + w[0] + "\" is not a time in seconds";
    s.action = w[1];
    if (s.action == "tap" || s.action == "key") {
        if (w.size() < 3) return s.action + " needs a name";
        s.name = tail(w);
        // A key name can be checked here. A tap's name cannot, because the UI it refers to is
        // searched when the step runs.
        if (s.action == "key" && !isKeyName(s.name)) return "no key is named \"" + s.name + "\"";
    } else if (s.action == "hold") {
        // Exactly four words, so the button's name is a single word: "2 hold Fire 1.5" presses
        // Fire at 2 s for 1.5 s.
        if (w.size() != 4 || !number(w[3], s.seconds) || s.seconds < 0)
            return "expected hold BUTTON SECONDS";
        s.name = w[2];
        if (!isButton(s.name)) return "no input button is named \"" + s.name + "\"";
    } else if (s.action == "look") {
        double dx = 0, dy = 0;
        constexpr double kMost = std::numeric_limits<float>::max();  // the axes are floats
        // The range is tested while the values are still doubles, as converting a double beyond
        // float's range is undefined.
        if (w.size() != 4 || !number(w[2], dx) || !number(w[3], dy) || std::abs(dx) > kMost ||
            std::abs(dy) > kMost)
            return "expected look DX DY";
        s.dx = static_cast<float>(dx);
        s.dy = static_cast<float>(dy);
    } else {
        return "unknown action \"" + s.action + "\" (tap, key, hold or look)";
    }
    return std::nullopt;
}
}  // namespace

// Replaces the steps in `out`. After an error it still holds the steps before the bad line, in
// file order and unsorted.
std::optional<std::string> InputScript::parse(const std::string& text, const std::string& file,
                                              InputScript& out) {
    out.steps.clear();
    std::istringstream in(text);
    int lineNo = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before blank and comment lines are skipped, so messages and Step::line match the
        // file.
        ++lineNo;
        auto w = words(line);
        if (w.empty()) continue;
        Step step;
        step.line = lineNo;
        if (auto error = parseStep(w, step))
            return file + ":" + std::to_string(lineNo) + ": " + *error;
        out.steps.push_back(std::move(step));
    }
    // The runner stops at the first step that is not yet due, so it needs time order. The sort is
    // stable: steps with equal times run in the order they were written.
    std::stable_sort(out.steps.begin(), out.steps.end(),
                     [](const Step& a, const Step& b) { return a.at < b.at; });
    return std::nullopt;
}

std::optional<std::string> InputScript::load(const std::string& file, InputScript& out) {
    // Only a regular file of a script's size: a device or a pipe could be read forever.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (ec) return "cannot read the input script " + file + ": " + ec.message();
    if (status.type() == std::filesystem::file_type::directory)
        return "the input script " + file + " is a folder, not a file";
    if (status.type() != std::filesystem::file_type::regular)
        return "the input script " + file + " is not a regular file";
    const auto bytes = std::filesystem::file_size(file, ec);
    if (ec) return "cannot read the input script " + file + ": " + ec.message();
    if (bytes > kMostScriptBytes)
        return "the input script " + file + " is larger than " +
               std::to_string(kMostScriptBytes >> 20) + " MB";
    std::ifstream in(file, std::ios::binary);
    if (!in) return "cannot read the input script " + file;
    // The buffer has the size measured above, which bounds the read even if the file has grown
    // since.
    std::string text(static_cast<size_t>(bytes), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    if (in.bad()) return "cannot read the input script " + file;
    // A file that shrank after it was measured gives a short read, which does not set badbit.
    // Cutting to gcount() removes the unused zero bytes.
    text.resize(static_cast<size_t>(in.gcount()));
    return parse(text, file, out);
}

InputScriptRunner::InputScriptRunner(Engine& engine, InputScript script, std::string file)
    : EngineService(engine), script_(std::move(script)), file_(std::move(file)) {}

// A hold step counts as run once its button is down, so the list of held buttons must be empty as
// well.
bool InputScriptRunner::finished() const {
    return next_ >= script_.steps.size() && held_.empty();
}

// Releases come before new steps. A key pressed below therefore stays down until the next call,
// and a hold starting just as another of the same button ends leaves the button down.
void InputScriptRunner::onEvents() {
    auto* hub = engine().service<EventHub>();
    for (const std::string& name : releaseKeys_) {
        InputEvent up;
        up.type = InputEvent::Type::KeyUp;
        up.name = name;
        if (hub) hub->push(up);
    }
    releaseKeys_.clear();
    clock_ = engine().time().unscaledTime;
    auto* input = engine().service<InputService>();
    std::erase_if(held_, [&](const Held& h) {
        if (h.until > clock_) return false;
        if (input) input->state().setButton(h.button, false);
        return true;
    });
    // A long frame can make several steps due, and all of them run in this call.
    while (next_ < script_.steps.size() && script_.steps[next_].at <= clock_)
        run(script_.steps[next_++]);
}

void InputScriptRunner::run(const InputScript::Step& step) {
    auto* input = engine().service<InputService>();
    if (step.action == "tap") {
        if (!tap(step.name))
            log::warn(file_, ":", step.line, ": nothing to tap named \"", step.name, "\"");
    } else if (step.action == "key") {
        key(step.name);
    } else if (step.action == "hold" && input) {
        input->state().setButton(step.name, true);
        // The hold is timed from the frame that runs it, not from the step's own time: a 0.5 s
        // hold due at 2.0 but run at 2.1 ends at the first frame from 2.6 on.
        held_.push_back({step.name, clock_ + step.seconds});
    } else if (step.action == "look" && input) {
        input->state().addAxisMotion("Mouse X", step.dx);
        input->state().addAxisMotion("Mouse Y", step.dy);
    }
}

void InputScriptRunner::key(const std::string& name) {
    auto* hub = engine().service<EventHub>();
    if (!hub) return;
    InputEvent down;
    down.type = InputEvent::Type::KeyDown;
    down.name = name;
    hub->push(down);
    releaseKeys_.push_back(name);  // let go on the next frame, so the press shows
}

// Searches the UI as it is now. An object name anywhere wins over a caption, and among equals the
// first in visibleUi() order is taken.
bool InputScriptRunner::tap(const std::string& name) {
    auto* hub = engine().service<EventHub>();
    if (!hub) return false;
    auto elements = visibleUi(engine());
    auto reachable = [](const UiElement& e) { return e.interactable; };
    auto found = std::find_if(elements.begin(), elements.end(), [&](const UiElement& e) {
        return reachable(e) && e.object->name() == name;
    });
    if (found == elements.end())
        found = std::find_if(elements.begin(), elements.end(),
                             [&](const UiElement& e) { return reachable(e) && e.text == name; });
    if (found == elements.end()) return false;
    tapUi(engine(), *found->object, found->centre);
    return true;
}

}  // namespace velkrin
