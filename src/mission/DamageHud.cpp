/*
 * Polls the player each frame and turns the last hit and the current health into screen and sound
 * cues. The hit's time and origin drive the marker's visibility, angle and fade, while health
 * drives the vignette and heartbeat. Game over, pause and a missing player switch the low-health
 * cues off.
 */
#include "mission/DamageHud.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/image/Image.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/ui/Image.h"
#include "player/FPSPlayer.h"
#include "state/PlayerPref.h"

namespace velkrin {

namespace {
constexpr float kVignetteLeast = 0.45f, kVignetteMost = 0.85f;
}  // namespace

std::shared_ptr<const Image> DamageHud::vignetteImage() {
    constexpr int kSize = 64;
    auto image = std::make_shared<Image>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
            // Clear up to 0.55 from the centre and full from 1.15, so corners, at about 1.39, are
            // solid. The smoothstep below softens both ends of the ramp.
            float edge = std::clamp((std::sqrt(dx * dx + dy * dy) - 0.55f) / 0.6f, 0.0f, 1.0f);
            uint8_t* p = image->pixel(x, y);
            p[0] = 150, p[1] = 0, p[2] = 0;
            p[3] = static_cast<uint8_t>(255 * edge * edge * (3 - 2 * edge));
        }
    return image;
}

void DamageHud::update() {
    // The search repeats each frame until the player exists.
    if (!player)
        if (Object* o = engine().find("FPS Player")) player = o->getComponent<FPSPlayer>();
    const FPSPlayer* fps = player.get();
    bool playing = fps && !PlayerPref::IsGameOver && !PlayerPref::IsGamePause;
    if (fps) showMarker(*fps, static_cast<float>(engine().time().time));
    showLowHealth(fps ? fps->hitPoints : 100, playing);
}

void DamageHud::showMarker(const FPSPlayer& fps, float now) {
    if (!marker || !markerPivot) return;
    // A negative time means no hit yet; the full age then keeps the marker hidden.
    float age = fps.lastHitTime < 0 ? kMarkerSeconds : now - fps.lastHitTime;
    bool shown = age < kMarkerSeconds && !PlayerPref::IsGameOver;
    marker->object().setActive(shown);
    if (!shown) return;
    if (!view_) view_ = engine().find("Main Camera");
    const Transform& view = view_ ? view_->transform() : fps.transform();
    Vec3 toAttacker = fps.lastHitFrom - view.position();
    float ahead = glm::dot(toAttacker, view.forward()), aside = glm::dot(toAttacker, view.right());
    float degrees = glm::degrees(std::atan2(aside, ahead));
    // An attacker directly to the right gives atan2(1, 0), 90 degrees, and the pivot turns to -90.
    markerPivot->transform().setLocalEulerAngles({0, 0, -degrees});
    marker->color.a = 1 - age / kMarkerSeconds;
}

void DamageHud::showLowHealth(float health, bool playing) {
    // Health below 1 does not count as low, so the cues end at death.
    bool low = playing && health >= 1 && health <= kLowHealth;
    if (vignette) {
        vignette->setEnabled(low);
        // At health 15 severity is 0.5 and alpha 0.65. Above kLowHealth it goes negative, but the
        // overlay is disabled then.
        float severity = 1 - health / kLowHealth;
        vignette->color.a = kVignetteLeast + (kVignetteMost - kVignetteLeast) * severity;
    }
    if (!heartbeat) return;
    bool beat = low && PlayerPref::IsSoundOn;
    // Checking isPlaying() keeps the sound from restarting every frame.
    if (beat && !heartbeat->isPlaying()) heartbeat->play();
    if (!beat && heartbeat->isPlaying()) heartbeat->stop();
}

}  // namespace velkrin
