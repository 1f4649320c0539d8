#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/window/Window.h"

namespace velkrin::test {

/// Opens the off-screen window a picture fixture draws into for all its tests (from its
/// SetUpTestSuite), failing the suite with the window's own message when there is none.
inline void openOffscreenWindow(std::unique_ptr<Window>& window, int width, int height) {
    Window::Options options;
    options.width = width;
    options.height = height;
    options.offscreen = true;
    std::string error;
    window = Window::open(options, error);
    ASSERT_TRUE(window) << error;
}

}  // namespace velkrin::test
