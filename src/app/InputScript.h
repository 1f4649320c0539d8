#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/math/Math.h"

namespace velkrin {

/// A scripted run of input: lines of `SECONDS ACTION ARGS...` against the game clock from
/// the start of the run (`#` starts a comment).
///   tap NAME            taps the visible, interactable UI element named NAME (else the
///                       one whose caption reads NAME)
///   click X Y           presses and releases the left mouse button at X, Y of the 1280 x 720
///                       reference canvas, as the mouse does (while the look holds the mouse,
///                       it fires)
///   key KEYNAME         presses and releases a key (SDL key names, "Escape", "Return")
///   hold BUTTON SECONDS holds a named input button ("Fire", "Forward") for a while
///   look DX DY          moves the look axes once
struct InputScript {
    struct Step {
        double at = 0;
        std::string action;
        std::string name;
        double seconds = 0;    // hold
        float dx = 0, dy = 0;  // look; click: the point
        int line = 0;
    };
    std::vector<Step> steps;  // in time order

    /// Parses a script; on a line that does not parse returns "FILE:LINE: what is wrong".
    static std::optional<std::string> parse(const std::string& text, const std::string& file,
                                            InputScript& out);
    /// Reads and parses a file; a file that cannot be read is an error too.
    static std::optional<std::string> load(const std::string& file, InputScript& out);
};

/// Plays an input script into the running game: key presses and clicks through the event
/// hub, taps as a mouse click at the element's centre, holds and looks on the input state.
/// A tap that finds nothing is logged as a warning with its line.
class InputScriptRunner : public EngineService {
public:
    InputScriptRunner(Engine& engine, InputScript script, std::string file = "script");

    void onEvents() override;
    /// Every step has run and every hold has been let go.
    bool finished() const;
    /// Taps the visible, interactable element of that object name, else of that caption;
    /// false when there is none.
    bool tap(const std::string& name);

private:
    struct Held {
        std::string button;
        double until;
    };
    void run(const InputScript::Step& step);
    void key(const std::string& name);
    void click(Vec2 reference);

    InputScript script_;
    std::string file_;
    size_t next_ = 0;
    double clock_ = 0;
    std::vector<Held> held_;
    std::vector<std::string> releaseKeys_;
};

}  // namespace velkrin
