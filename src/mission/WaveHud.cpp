/*
 * Polls the wave manager every frame and turns its state into two texts, the wave count and the
 * banner. Both go through one helper in which empty words mean a hidden panel, so the choice of
 * words also decides visibility.
 */
#include "mission/WaveHud.h"

#include <algorithm>
#include <cmath>

#include "enemies/WaveManager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"

namespace velkrin {

namespace {
constexpr float kLookEvery = 0.5f;  // seconds between looks for the level's wave manager
}

std::string WaveHud::bannerText(const WaveManager& waves, float now) {
    if (waves.waveNumber < 1) return {};
    // Checked first, so during the grace period this message wins over the countdown to the next
    // wave.
    bool cleared = waves.startTime > 0 && now < waves.startTime + WaveManager::kGrace;
    if (cleared) return "WAVE CLEARED";
    if (!waves.released()) {
        // Rounded up and held at 1 or more: 11.2 reads as 12, and 0 still reads as 1.
        int seconds = std::max(1, static_cast<int>(std::ceil(waves.countDown)));
        return "WAVE " + std::to_string(waves.waveNumber) + " IN " + std::to_string(seconds);
    }
    if (waves.countDown > -kStartShown)
        return "WAVE " + std::to_string(waves.waveNumber) + " - HOLD THE LINE";
    return {};
}

void WaveHud::update() {
    float now = static_cast<float>(engine().time().time);
    // The search repeats only while no manager is held, at most once per interval.
    if (!waves_ && now >= nextLook_) {
        nextLook_ = now + kLookEvery;
        waves_ = engine().findObjectOfType<WaveManager>();
    }
    const WaveManager* waves = waves_.get();
    bool counting = waves && waves->isActiveAndEnabled() && waves->waveNumber >= 1;
    show(WaveCount.get(), TxtWaveCount.get(),
         counting ? "WAVE " + std::to_string(waves->waveNumber) + "/" +
                        std::to_string(waves->waves.size())
                  : std::string());
    show(WaveBanner.get(), TxtWaveBanner.get(), counting ? bannerText(*waves, now) : std::string());
}

void WaveHud::show(Object* panel, ui::Text* text, const std::string& words) {
    if (!panel || !text) return;
    // Empty words leave the old text in place, since the panel is hidden anyway.
    if (text->text != words && !words.empty()) text->text = words;
    if (panel->activeSelf() != !words.empty()) panel->setActive(!words.empty());
}

}  // namespace velkrin
