#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {

class WaveManager;
namespace ui {
class Text;
}

/// The HUD's part of a wave mission: the wave count under the clock ("WAVE 2/3") and the
/// banner that announces the break between waves ("WAVE CLEARED", "WAVE 3 IN 12") and
/// each wave's start. It stays hidden in a mission without waves.
class WaveHud : public Behaviour {
public:
    Ref<Object> WaveCount;
    Ref<ui::Text> TxtWaveCount;
    Ref<Object> WaveBanner;
    Ref<ui::Text> TxtWaveBanner;

    /// How long the start of a wave stays announced.
    static constexpr float kStartShown = 2.5f;

    void update() override;

    /// The banner's words for the wave manager's state; empty hides the banner.
    static std::string bannerText(const WaveManager& waves, float now);

private:
    void show(Object* panel, ui::Text* text, const std::string& words);

    Ref<WaveManager> waves_;
    float nextLook_ = 0;
};

}  // namespace velkrin
