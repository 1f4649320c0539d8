#pragma once
#include <functional>

#include "platform/core/EngineService.h"

namespace velkrin {

/// The display choices the game may change while it runs: full screen or a window, and
/// vsync. It remembers them; whoever owns the window (the app) carries them out, so a run
/// without a window keeps the choices and changes nothing.
class DisplayModes : public EngineService {
public:
    using EngineService::EngineService;

    void setFullscreen(bool on);
    void setVsync(bool on);
    bool fullscreen() const { return fullscreen_; }
    bool vsync() const { return vsync_; }

    /// Set by the window's owner; each is called with the new choice.
    std::function<void(bool)> applyFullscreen, applyVsync;

private:
    bool fullscreen_ = false;
    bool vsync_ = true;
};

}  // namespace velkrin
