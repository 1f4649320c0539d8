#pragma once

namespace velkrin {
class GP_manager;
class ExtraItemADs;
class GP_animation;
}  // namespace velkrin

namespace velkrin::content {

class UiFactory;

/// Builds the mission HUD and its panels (pause, complete, failed, settings, rate-us,
/// offers and notices) on the canvas "GameCanvas", the touch controls on "Canves fps", and
/// wires them into the mission controller and the extras by the names they use.
void buildMissionHud(UiFactory& ui, GP_manager& controller, ExtraItemADs& extras,
                     GP_animation& banners);

}  // namespace velkrin::content
