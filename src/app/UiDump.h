#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace velkrin {
class Engine;
class Object;

/// One UI element as a player sees it: on screen, not faded or scaled away.
struct UiElement {
    Object* object = nullptr;
    std::string path;  // object names from the canvas down: "MenuCanvas/MainMenu/Buttons/Play"
    std::string kind;  // "button", "slider", "toggle", "text", "image" or "panel"
    std::string text;  // a text's words, a button's caption
    bool interactable = false;   // a press at its centre reaches it
    std::optional<float> value;  // a slider's value, a toggle's 0 or 1, an image's fill
    /// Drawn bounds on the 1280 x 720 reference canvas (for a text, of its glyphs).
    float x = 0, y = 0, width = 0, height = 0;
    /// Its centre in window pixels, where a tap lands.
    Vec2 centre{0, 0};
    /// A text's look: its colour and the colour it is read against as they are seen, both
    /// opaque, at the least contrasting of a few points along its middle (an outline counts
    /// as the colour behind); whether a dialog's shade, an opaque image or a list's edge hides it; its
    /// size in reference pixels.
    std::optional<Color> color;
    std::optional<Color> background;
    bool hidden = false;
    float fontSize = 0;
    bool bold = false;
};

/// What lies behind the UI where no panel covers the 3D view: a scene can be light or dark
/// there, so a text straight over it is read against a middle grey.
inline constexpr Color kSceneBehindUi{0.5f, 0.5f, 0.5f, 1};

/// The contrast ratio of two opaque colours, from 1 (the same) to 21 (black and white).
float contrastRatio(const Color& a, const Color& b);

/// The visible UI of the active scenes, canvases in drawing order, elements in tree order.
std::vector<UiElement> visibleUi(Engine& engine);
/// The elements as a JSON array of { path, name, kind, text, interactable, value, rect }.
std::string uiToJson(const std::vector<UiElement>& elements);
/// Writes the visible UI to a file; false (and a logged error) when it cannot be written.
bool dumpUi(Engine& engine, const std::string& file);

}  // namespace velkrin
