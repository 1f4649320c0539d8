#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/EngineService.h"
#include "platform/core/Ref.h"
#include "platform/events/InputEvent.h"
#include "platform/math/Math.h"
#include "platform/render/DrawList2D.h"
#include "platform/text/FontCache.h"
#include "platform/ui/Affine2D.h"
#include "platform/ui/PointerRouter.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/settings/Settings.h"

namespace velkrin {
class Object;
}

namespace velkrin::ui {

class Canvas;
class Graphic;
class RectTransform;
class Selectable;

/// The screen-space UI: lays out every active canvas for the window size, routes pointer
/// events from the event hub to buttons, sliders and toggles (frame step 1), and draws the
/// canvases as a 2D layer over the 3D view. It owns the UI's sprite atlas and fonts.
class UiService : public EngineService, public Layer2D {
public:
    explicit UiService(Engine& engine, const Settings::Window& window = {});
    ~UiService() override;

    /// Window size in pixels; follows WindowResized events and the renderer's frame size.
    Vec2 screenSize() const { return screen_; }
    void setScreenSize(Vec2 size) { screen_ = size; }

    FontCache& fonts() { return fonts_; }
    const SpriteAtlas& sprites() const { return sprites_; }

    /// Lays out every active canvas for the current screen size.
    void layout();
    /// The topmost graphic that catches the pointer at a window position, on a canvas
    /// whose raycaster is on; null when there is none.
    Graphic* graphicAt(Vec2 screen);
    /// What a press at the window position reaches: the button, slider or toggle at or
    /// above the topmost graphic there, when it takes pointer events.
    Selectable* selectableAt(Vec2 screen);
    /// The active canvases, the one drawn first (lowest sorting order) first.
    std::vector<Canvas*> canvasesInOrder();
    /// Appends the whole UI to a draw list, laid out for the current screen size.
    void draw(DrawList2D& out);
    /// How a graphic's colour and the colour behind it look at a window position: the images
    /// drawn before it painted over `base` (what lies behind the UI), a `ring` drawn round the
    /// graphic (a text's outline) over that, the ink over that, and the images drawn after it
    /// over both. An image drawn after it that covers the whole screen (a dialog's shade) is
    /// left out and marks it `hidden`, as do opaque images over it and the edge of the list it
    /// is scrolled out of. Uses the last layout.
    struct SeenColours {
        Color ink, behind;
        bool hidden = false;
    };
    SeenColours seenAt(const Graphic& graphic, Vec2 screen, const Color& ink, const Color& base,
                       const Color& ring = Color::clear());

    void build2D(DrawList2D& out, int screenWidth, int screenHeight) override;
    void onEvents() override;
    void onAnimate() override;

    /// What a click sounds like: run once for every click a button or switch accepts, so
    /// each of them sounds the same without a sound of its own.
    void setClickFeedback(std::function<void()> feedback) { clickFeedback_ = std::move(feedback); }
    void clicked() const {
        if (clickFeedback_) clickFeedback_();
    }

    /// Used by Canvas.
    void addCanvas(Canvas& canvas);
    void removeCanvas(Canvas& canvas);

private:
    struct Entry {
        Graphic* graphic;
        Canvas* canvas;
        RectTransform* rect;
        std::optional<Rect> clip;  // window pixels
    };
    /// The rectangle children are laid out in, and what they inherit.
    struct Frame {
        const Affine2D& toScreen;
        Rect rect;
        float alpha;
        std::optional<Rect> clip;
    };
    void layoutCanvas(Canvas& canvas);
    void layoutChildren(Object& parent, Canvas& canvas, const Frame& frame);
    void receive(const InputEvent& event);

    FontCache fonts_;
    SpriteAtlas sprites_;
    PointerRouter pointers_{*this};
    Vec2 screen_;
    std::vector<Ref<Canvas>> canvases_;
    std::vector<Entry> entries_;
    std::vector<InputEvent> pending_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool drawnByRenderer_ = false;
    std::function<void()> clickFeedback_;
};

}  // namespace velkrin::ui
