#pragma once
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

struct Image;
class ScreenOverlay;

/// On the main camera: a full-screen picture that fades from white to clear when the scene
/// starts (after 1.5 s the first time), and fades to white on request.
class LoadingScreen : public Behaviour {
public:
    std::shared_ptr<const Image> image;
    Color fadeCol = Color::clear();
    bool showTex = false;
    bool isStart = true;
    float fadeSpeed = 2.0f;

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void FadeToWhite();

private:
    Routine fadeIn();
    Routine fadeOut();
    Ref<ScreenOverlay> overlay_;
};

}  // namespace velkrin
