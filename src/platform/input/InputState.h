#pragma once
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace velkrin {

/// Where a button or axis value comes from. Each source keeps its own value, so releasing a
/// key does not release the same button held on the screen.
enum class InputSource { Direct, Keyboard, Controller, Touch };

/// The touch-control state the game reads: named buttons (held, pressed this frame, released
/// this frame) and named axes. Sources change the live values at any time; `commitFrame`
/// (called once a frame, after the frame's events) turns them into this frame's view, so a
/// press shows for exactly one frame however the events and reads interleave.
class InputState {
public:
    bool getButton(std::string_view name) const;
    bool getButtonDown(std::string_view name) const;
    bool getButtonUp(std::string_view name) const;
    /// The axis value of this frame: sticks and triggers as they stand, mouse and drag
    /// motion summed over the frame. The game's own smoothing lives in its behaviours, so
    /// this equals `getAxisRaw`.
    float getAxis(std::string_view name) const;
    float getAxisRaw(std::string_view name) const { return getAxis(name); }

    void setButton(std::string_view name, bool held, InputSource source = InputSource::Direct);
    /// Sets an axis that holds its value (a stick, a trigger) for one source.
    void setAxis(std::string_view name, float value, InputSource source = InputSource::Direct);
    /// Adds motion to an axis that counts per frame (mouse, wheel, drag).
    void addAxisMotion(std::string_view name, float delta);
    /// Lets go of everything one source holds (focus lost, controls hidden).
    void releaseAll(InputSource source);

    void commitFrame();

private:
    static constexpr size_t kSources = 4;
    struct Button {
        std::array<bool, kSources> live{};
        int downs = 0, ups = 0;  // changes of the combined state since the last commit
        bool held = false, pressed = false, released = false;
        bool releaseDue = false;  // tapped within one frame: its release shows the next frame
        bool combined() const { return live[0] || live[1] || live[2] || live[3]; }
    };
    struct Axis {
        std::array<float, kSources> level{};
        float motion = 0;  // summed since the last commit
        float value = 0;
    };
    Button& button(std::string_view name);
    Axis& axis(std::string_view name);
    static void change(Button& b, InputSource source, bool held);

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    template <class T>
    using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;
    ByName<Button> buttons_;
    ByName<Axis> axes_;
};

}  // namespace velkrin
