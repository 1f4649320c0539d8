/*
 * Decides how the game leaves the splash scene, which is the scene with index 0. A first start
 * shows the title and then the consent question; later starts pass the saved answer to the ad
 * service and go on to the menu after a delay. Both buttons end in answer(), which also serves the
 * question when it is asked again from another scene, where no scene change follows.
 */
#include "state/SplashManage.h"

#include "platform/ads/AdService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/PrefKeys.h"

namespace velkrin {

bool SplashManage::inSplashScene() const { return engine().scenes().activeIndex() == 0; }

void SplashManage::start() {
    PreferenceStore& prefs = engine().prefs();
    if (!inSplashScene()) {
        if (Background) Background->setActive(false);
        if (PrivacyButton) PrivacyButton->setActive(true);
        return;
    }
    if (music && prefs.getInt(keys::kMusic, 1) == 1) music->play();
    if (prefs.getInt(keys::kTermsShown, 0) == 0) {
        invoke("AskConsent", kTitleBeforeQuestion, [this] { ShowTerms(); });
        return;
    }
    userConsent = prefs.getInt(keys::kUserConsent) != 0;
    passConsentToAds();
    invoke("LoadNextScene", kSplashSeconds, [this] { LoadNextScene(); });
}

void SplashManage::answer(bool yes) {
    PreferenceStore& prefs = engine().prefs();
    prefs.setInt(keys::kUserConsent, yes ? 1 : 0);
    // Set for either answer, so a No is remembered too and the question is not repeated at the
    // next start.
    prefs.setInt(keys::kTermsShown, 1);
    userConsent = yes;
    passConsentToAds();
    if (TermsPanel) TermsPanel->setActive(false);
    if (inSplashScene()) invoke("LoadNextScene", kAfterAnswerSeconds, [this] { LoadNextScene(); });
}

void SplashManage::passConsentToAds() {
    if (auto* ads = engine().service<AdService>()) ads->setConsent(userConsent);
}

void SplashManage::OnClickYes() { answer(true); }
void SplashManage::OnClickNo() { answer(false); }

void SplashManage::ShowTerms() {
    if (TermsPanel) TermsPanel->setActive(true);
}

void SplashManage::LoadNextScene() {
    // Checked again at the moment of loading, because this method is public and also runs from
    // delayed calls.
    if (inSplashScene()) engine().scenes().load(MainMenuName);
}

}  // namespace velkrin
