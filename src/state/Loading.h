#pragma once
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/SceneManager.h"

namespace velkrin {
namespace ui {
class Slider;
}
class AllMissionInfo;

/// Starts a mission from the menu: fills the shared state from the mission table and loads
/// the mission scene in the background, with the level's progress bar following the load.
class Loading : public Behaviour {
public:
    std::shared_ptr<const AsyncLoad> async;
    bool is_open_scene = false;
    Ref<AllMissionInfo> info;
    /// One loading slider per level card, in mission order.
    std::vector<Ref<ui::Slider>> LoadingSlder;

    void start() override;
    void update() override;
    /// `levelname` is the mission number, from 1.
    void LoadLevel(int levelname);
};

}  // namespace velkrin
