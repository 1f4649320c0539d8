/*
 * Shows the large banner when the menu starts, hides it after a delay, and forwards the menu's ad
 * buttons to the AdsManager, which Instance() creates if needed.
 */
#include "ads/adsScript.h"

#include "ads/AdsManager.h"

namespace velkrin {

void adsScript::start() {
    AdsManager::Instance(engine()).BigBanner();
    // Comes after BigBanner(), because Hidebanner() acts on the banner created last.
    HidBigBannerAfterTime();
}

void adsScript::HidBigBannerAfterTime() {
    invoke("HidBigBanner", kBigBannerTime, [this] { HidBigBanner(); });
}

void adsScript::HidBigBanner() { AdsManager::Instance(engine()).Hidebanner(); }
void adsScript::MainMenuAdd() { AdsManager::Instance(engine()).showMainMenuAdd(); }
void adsScript::SelectionAdd() { AdsManager::Instance(engine()).showSelectionAdd(); }
void adsScript::ExitAdd() { AdsManager::Instance(engine()).QuitMenuAdd(); }
void adsScript::SettingAdd() { AdsManager::Instance(engine()).SettingAdd(); }

}  // namespace velkrin
