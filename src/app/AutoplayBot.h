#pragma once
#include <unordered_map>

#include "platform/core/Ref.h"
#include "platform/core/EngineService.h"
#include "platform/math/Math.h"

namespace velkrin {

class Object;

/// The built-in player (`--autoplay`). It sees what a player sees — the enemies in front
/// of the camera that no wall hides, and the HUD's texts and buttons — and acts only
/// through a player's input: it taps the intro's skip button, turns toward the nearest
/// visible enemy's head with the look axes, fires, reloads when the magazine is empty, and
/// walks toward enemies it cannot see.
class AutoplayBot : public EngineService {
public:
    explicit AutoplayBot(Engine& engine) : EngineService(engine) {}
    void onEvents() override;
    void onSceneUnloading(Scene& scene) override;

private:
    struct Target {
        Object* object = nullptr;
        Vec3 aim{0};
        bool visible = false;
    };
    Target chooseTarget(const Vec3& eye);
    void tap(Object& button);
    void aimAndFire(const Vec3& eye, const Vec3& forward, const Target& target);
    void press(const char* button, bool held);
    bool magazineEmpty() const;

    /// The HUD parts it reads, found once per scene.
    void lookAtHud();
    Vec3 chestOf(Object& body);

    bool firing_ = false;
    int sinceTap_ = 0;
    bool hudFound_ = false;
    Ref<Object> skipButton_, briefing_, ammoText_;
    std::unordered_map<const Object*, Ref<Object>> chests_;
};

}  // namespace velkrin
