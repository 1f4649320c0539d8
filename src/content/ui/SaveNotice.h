#pragma once

namespace velkrin::content {
class UiFactory;

/// A canvas above the scene's own UI with the notice "progress could not be saved", shown
/// once a save fails (menu and mission scenes).
void buildSaveFailureNotice(UiFactory& ui);

}  // namespace velkrin::content
