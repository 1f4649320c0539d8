#pragma once
#include <string>

#include "platform/core/Behaviour.h"

namespace velkrin {

class AudioSource;

/// The first-start consent question, and the way on from the splash scene to the menu.
/// The title card and its music come first: a new player meets the game, then the question.
/// In any other scene it only offers the privacy button that asks again.
class SplashManage : public Behaviour {
public:
    static constexpr float kSplashSeconds = 2.0f;
    static constexpr float kAfterAnswerSeconds = 0.5f;
    /// How long a first start shows the title card before it asks.
    static constexpr float kTitleBeforeQuestion = 2.5f;

    std::string MainMenuName = "menu";
    Ref<Object> TermsPanel;
    Ref<Object> PrivacyButton;
    Ref<Object> Background;
    /// The title card's music, played in the splash scene while music is switched on.
    Ref<AudioSource> music;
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
