#pragma once
#include <functional>

#include "platform/core/EngineService.h"

namespace velkrin {

/// The display choices the game may change while it runs: full screen or a window, and
/// vsync. It remembers them; whoever owns the window (the app) carries them out, so a run
/// without a window keeps the choices and changes nothing.
class DisplayModes : public EngineService {
public:
    /// Starts from the deployment's choices (the settings file's window block).
    explicit DisplayModes(Engine& engine, bool fullscreen = false, bool vsync = true)
        : EngineService(engine), fullscreen_(fullscreen), vsync_(vsync) {}

    void setFullscreen(bool on);
    void setVsync(bool on);
    bool fullscreen() const { return fullscreen_; }
    bool vsync() const { return vsync_; }

    /// Set by the window's owner; each is called with the new choice.
    std::function<void(bool)> applyFullscreen, applyVsync;

private:
    bool fullscreen_;
    bool vsync_;
};

}  // namespace velkrin
