/*
 * Polls the store's failure flag every frame and touches the notice only when its state differs,
 * so it follows the flag both ways.
 */
#include "state/SaveFailureNotice.h"

#include "platform/core/Engine.h"
#include "platform/prefs/PreferenceStore.h"

namespace velkrin {

void SaveFailureNotice::start() { update(); }

void SaveFailureNotice::update() {
    bool failed = engine().prefs().saveFailed();
    if (notice && notice->activeSelf() != failed) notice->setActive(failed);
}

}  // namespace velkrin
