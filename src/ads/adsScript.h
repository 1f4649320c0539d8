#pragma once
#include "platform/core/Behaviour.h"

namespace velkrin {

/// The menu's ad buttons and its large banner, on the ad manager's single instance.
class adsScript : public Behaviour {
public:
    static constexpr float kBigBannerTime = 3;

    /// Shows the large banner for its first seconds.
    void start() override;
    /// Hides the large banner after 3 s.
    void HidBigBannerAfterTime();
    void HidBigBanner();
    void MainMenuAdd();
    void SelectionAdd();
    void ExitAdd();
    void SettingAdd();
};

}  // namespace velkrin
