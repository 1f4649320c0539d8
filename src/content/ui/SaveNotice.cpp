/*
 * Builds a hidden banner at the top centre of its own canvas and hands it to the component that
 * reveals it.
 */
#include "content/ui/SaveNotice.h"

#include "content/ui/Theme.h"
#include "content/ui/UiFactory.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "state/SaveFailureNotice.h"

namespace velkrin::content {

void buildSaveFailureNotice(UiFactory& ui) {
    Object* canvas = ui.canvas("SaveNotice", 900);
    ui::Image* banner = ui.panel("SaveFailed", canvas, Place::at({0.5f, 1}, {0, -12}, {460, 40}),
                                 {0.1f, 0.03f, 0.03f, 0.85f});
    ui.text("Text", &banner->object(), Place::fill(), "progress could not be saved",
            TextStyle::of(22, theme::kDanger));
    banner->object().setActive(false);
    // The component sits on the canvas and not on the banner, so hiding the banner does not switch
    // it off as well.
    canvas->addComponent<SaveFailureNotice>()->notice = &banner->object();
}

}  // namespace velkrin::content
