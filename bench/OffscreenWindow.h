#pragma once
// The one off-screen 1280 x 720 window that a drawing benchmark shares across its runs.
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/window/Window.h"

namespace velkrin::bench {

constexpr int kWidth = 1280, kHeight = 720;

inline Window& sharedWindow() {
    static std::unique_ptr<Window> window = [] {
        Window::Options options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        std::string error;
        auto w = Window::open(options, error);
        if (!w) throw std::runtime_error(error);
        return w;
    }();
    return *window;
}

}  // namespace velkrin::bench
