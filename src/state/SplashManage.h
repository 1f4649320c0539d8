#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {

/// The first-start consent question, and the way on from the splash scene to the menu.
/// In any other scene it only offers the privacy button that asks again.
class SplashManage : public Behaviour {
public:
    static constexpr float kSplashSeconds = 2.0f;
    static constexpr float kAfterAnswerSeconds = 0.5f;

    std::string MainMenuName = "menu";
    Ref<Object> TermsPanel;
    Ref<Object> PrivacyButton;
    Ref<Object> Background;
    bool userConsent = false;

    void start() override;
    void OnClickYes();
    void OnClickNo();
    /// Loads the menu, but only from the splash scene.
    void LoadNextScene();
    /// The privacy button: asks the question again.
    void ShowTerms();

private:
    bool inSplashScene() const;
    void answer(bool yes);
    void passConsentToAds();
};

}  // namespace velkrin
