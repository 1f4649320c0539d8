#pragma once
#include <memory>
#include <string>

namespace velkrin {

class EventHub;

/// The game's window with its OpenGL 3.3 core context, or an off-screen surface of the
/// same kind (SDL's offscreen video driver with a software GL) for pictures without a
/// display. The context is current on the opening thread while the window lives.
class Window {
public:
    struct Options {
        std::string title = "Velkrin";
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool vsync = true;
        bool offscreen = false;
    };

    /// Opens the window; on failure returns null and says why in `error`.
    static std::unique_ptr<Window> open(const Options& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    /// Moves the system's pending events into the hub as InputEvents (F11 also toggles
    /// fullscreen; a resize arrives as WindowResized with the new drawable size).
    void pumpEvents(EventHub& hub);
    void swapBuffers();
    /// The GL framebuffer's size in pixels.
    int drawableWidth() const;
    int drawableHeight() const;
    void setFullscreen(bool fullscreen);
    bool fullscreen() const;
    /// Waits for the display's refresh before each new frame, or not.
    void setVsync(bool on);
    bool offscreen() const;

private:
    struct Impl;
    explicit Window(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

}  // namespace velkrin
