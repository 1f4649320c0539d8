/*
 * Builds a shade that fills `root` with a centred panel on it, holding a title, the question and
 * two buttons. The buttons do nothing but pass the answer on to `splash`; closing the question is
 * not done in their callbacks.
 */
#include "content/ui/ConsentQuestion.h"

#include "content/ui/Theme.h"
#include "platform/core/Object.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/SplashManage.h"

namespace velkrin::content {

Object* buildConsentQuestion(UiFactory& ui, Object* root, SplashManage& splash) {
    Object* shade = &ui.image("TermsPanel", root, Place::fill(), theme::kShade)->object();
    Object* box = &ui.panel("Panel", shade, Place::centre({720, 380}), theme::kPanel)->object();
    ui.text("Title", box, Place::at({0.5f, 0}, {0, 26}, {640, 50}), "BEFORE YOU PLAY",
            TextStyle::of(36, theme::kAccent, HorizontalAlign::Center, true));
    TextStyle body = TextStyle::of(22, theme::kText, HorizontalAlign::Center, false);
    ui.text("Body", box, Place::at({0.5f, 0}, {0, 96}, {640, 150}),
            "Velkrin shows ads for its own missions, guns and fortune wheel to stay free. "
            "They use no identifier of this device, whatever you answer. May ads be chosen to "
            "suit you? You can change your answer at any time with the privacy button in the settings.",
            body);
    // Both callbacks hold `splash` by reference, so it must outlive the buttons. At 130 either
    // side of the centre and 230 wide, they span -245 to -15 and 15 to 245.
    ui.button("Yes", box, Place::at({0.5f, 1}, {-130, -34}, {230, 64}), "YES",
              [&splash] { splash.OnClickYes(); }, theme::kAccent);
    ui.button("No", box, Place::at({0.5f, 1}, {130, -34}, {230, 64}), "NO, THANKS",
              [&splash] { splash.OnClickNo(); }, theme::kButton);
    // Hiding the shade hides the panel and buttons with it, so the caller needs to activate just
    // the returned object.
    shade->setActive(false);
    return shade;
}

}  // namespace velkrin::content
