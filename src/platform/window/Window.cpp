/*
 * Opens an SDL window with an OpenGL context, on screen or off, and feeds its events to the hub.
 * Window::open fills an Impl step by step, and a failure at any step returns early, so that the
 * Impl's destructor releases just what exists by then. Pumping translates each event, keeps the
 * map of open controllers up to date and handles F11 before passing the event on. Off screen, the
 * fullscreen and vsync setters do nothing.
 */
#include "platform/window/Window.h"

#include <SDL.h>

#include <map>

#include "platform/events/EventHub.h"
#include "platform/log/Log.h"
#include "platform/window/SdlEventTranslation.h"

namespace velkrin {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool offscreen = false;
    Uint32 subsystems = 0;
    std::map<SDL_JoystickID, SDL_GameController*> controllers;

    // The order runs from dependent to owner: the context goes before its window, and the
    // subsystems go last because the calls above need them. Each part is checked, since open can
    // fail halfway.
    ~Impl() {
        for (auto& [id, c] : controllers) SDL_GameControllerClose(c);
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (subsystems) SDL_QuitSubSystem(subsystems);
    }

    // A device index is good only for opening; later button, axis and removal events carry the
    // instance id. The map is therefore keyed by that id, and the event is changed to carry it
    // too.
    void openController(int deviceIndex, InputEvent& event) {
        SDL_GameController* c = SDL_GameControllerOpen(deviceIndex);
        if (!c) return;
        SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(c));
        controllers[id] = c;
        event.id = id;
    }
    void closeController(SDL_JoystickID id) {
        // A device that could not be opened has no entry, so its removal is passed over here.
        if (auto it = controllers.find(id); it != controllers.end()) {
            SDL_GameControllerClose(it->second);
            controllers.erase(it);
        }
    }
};

namespace {

std::string sdlError(const char* what) {
    return std::string(what) + ": " + SDL_GetError();
}

bool createContext(Window::Options const& options, SDL_Window*& window, SDL_GLContext& context,
                   std::string& error) {
    // SDL reads these attributes when it creates the window and the context, so they come before
    // both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    // With high DPI allowed, the drawable can be larger than the window: 1280x720 at a display
    // scale of 2 gives 2560x1440 pixels.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (!options.offscreen) flags |= SDL_WINDOW_RESIZABLE;
    if (options.fullscreen && !options.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // The window is written straight into the caller's Impl, which destroys it if the context then
    // fails.
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                              options.width, options.height, flags);
    if (!window) {
        error = sdlError("cannot create the window");
        return false;
    }
    context = SDL_GL_CreateContext(window);
    if (!context) {
        error = sdlError("cannot create an OpenGL 3.3 context");
        return false;
    }
    // The swap interval applies to the current context, which SDL_GL_CreateContext has just set. A
    // refusal is only logged, as the window works without it.
    if (!options.offscreen && SDL_GL_SetSwapInterval(options.vsync ? 1 : 0) != 0)
        log::warn("window: vsync setting not applied: ", SDL_GetError());
    return true;
}

}  // namespace

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

// Defined here because the unique_ptr needs the complete Impl to delete it.
Window::~Window() = default;

std::unique_ptr<Window> Window::open(const Options& options, std::string& error) {
    auto impl = std::make_unique<Impl>();
    impl->offscreen = options.offscreen;
    if (options.offscreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Controllers are left out off screen, so such a window gets no controller events.
    Uint32 wanted = SDL_INIT_VIDEO | (options.offscreen ? 0u : Uint32(SDL_INIT_GAMECONTROLLER));
    if (SDL_InitSubSystem(wanted) != 0) {
        error = sdlError("cannot open a display");
        return nullptr;
    }
    // Recorded only after success, so that the destructor never quits a subsystem that did not
    // start.
    impl->subsystems = wanted;
    // Without a display SDL falls back to its off-screen driver; a window there is no window.
    std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (!options.offscreen && (driver == "offscreen" || driver == "dummy")) {
        error = "no display found";
        return nullptr;
    }
    // Loaded ahead of the window, the GL library lives as long as the video subsystem;
    // loaded by the window, it is dropped with it, and Mesa's EGL leaks on that path.
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = sdlError("cannot load OpenGL");
        return nullptr;
    }
    if (!createContext(options, impl->window, impl->context, error)) return nullptr;
    // The constructor is private, which rules out make_unique.
    return std::unique_ptr<Window>(new Window(std::move(impl)));
}

void Window::pumpEvents(EventHub& hub) {
    SDL_Event e;
    int w = 0, h = 0;
    // Read once for the whole batch: a resize within it changes the finger scale from the next
    // call on.
    SDL_GetWindowSize(impl_->window, &w, &h);
    while (SDL_PollEvent(&e)) {
        InputEvent event;
        if (!translateEvent(e, w, h, event)) continue;
        if (e.type == SDL_CONTROLLERDEVICEADDED) impl_->openController(e.cdevice.which, event);
        if (e.type == SDL_CONTROLLERDEVICEREMOVED) impl_->closeController(e.cdevice.which);
        // Key repeats are ignored, or holding F11 would flip the mode again and again. The key
        // still reaches the hub.
        if (event.type == InputEvent::Type::KeyDown && !event.repeat && event.name == "F11")
            setFullscreen(!fullscreen());
        hub.push(std::move(event));
    }
}

void Window::swapBuffers() {
    SDL_GL_SwapWindow(impl_->window);
}

int Window::drawableWidth() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return w;
}

int Window::drawableHeight() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(impl_->window, &w, &h);
    return h;
}

void Window::setFullscreen(bool on) {
    if (impl_->offscreen) return;
    if (SDL_SetWindowFullscreen(impl_->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        log::warn("window: ", SDL_GetError());
}

void Window::setVsync(bool on) {
    if (impl_->offscreen) return;
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) != 0) log::warn("window: vsync: ", SDL_GetError());
}

bool Window::fullscreen() const {
    // The desktop flag contains the plain fullscreen bit, so either kind of fullscreen gives true.
    return (SDL_GetWindowFlags(impl_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool Window::offscreen() const {
    return impl_->offscreen;
}

}  // namespace velkrin
