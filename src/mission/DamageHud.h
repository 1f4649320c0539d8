#pragma once
#include <memory>

#include "platform/core/Behaviour.h"

namespace velkrin {
namespace ui {
class Image;
}
class AudioSource;
class FPSPlayer;
class Image;
class ScreenOverlay;

/// What the HUD shows of the player's wounds: a marker round the crosshair toward the last
/// attacker, and at low health a red vignette at the screen's edges with a heartbeat.
class DamageHud : public Behaviour {
public:
    /// At or below this health the vignette and the heartbeat come on.
    static constexpr float kLowHealth = 30;
    /// How long the direction marker shows after a hit.
    static constexpr float kMarkerSeconds = 1.2f;

    /// The player whose health is shown; "FPS Player" when empty.
    Ref<FPSPlayer> player;
    /// The marker's pivot at the screen centre: turned so its child arrow points at the
    /// attacker (up is straight ahead).
    Ref<Object> markerPivot;
    Ref<ui::Image> marker;
    Ref<ScreenOverlay> vignette;
    Ref<AudioSource> heartbeat;

    void update() override;

    /// The red edge of the low-health view: clear in the middle, darker to the corners.
    static std::shared_ptr<const Image> vignetteImage();

private:
    void showMarker(const FPSPlayer& fps, float now);
    void showLowHealth(float health, bool playing);
    Ref<Object> view_;  // "Main Camera", found once
};

}  // namespace velkrin
