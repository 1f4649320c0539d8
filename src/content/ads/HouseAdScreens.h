#pragma once
#include <memory>

namespace velkrin {
class Engine;
class HouseAdService;
class HouseAdPresenter;
}  // namespace velkrin

namespace velkrin::content {

/// The house ads' look: cards for a mission, a gun of the shop and the fortune wheel, as
/// banners at their corners (under the HUD's controls) and as full-screen overlays with a
/// countdown, a progress bar, a sound bed and the close and skip buttons.
std::shared_ptr<HouseAdPresenter> makeHouseAdScreens(Engine& engine, HouseAdService& service);

}  // namespace velkrin::content
