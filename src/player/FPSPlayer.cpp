#include "player/FPSPlayer.h"

#include <algorithm>

#include "mission/GP_manager.h"
#include "platform/core/Engine.h"
#include "state/PlayerPref.h"

namespace velkrin {

GP_manager* FPSPlayer::controller() const {
    if (!PlayerPref::is_apply_chang) return nullptr;
    Object* holder = engine().find("GP_Manager");
    return holder ? holder->getComponent<GP_manager>() : nullptr;
}

void FPSPlayer::start() {
    hitPoints = std::clamp(hitPoints, 0.0f, 100.0f);
    if (GP_manager* gp = controller()) gp->Health(hitPoints);
}

void FPSPlayer::ApplyDamage(float damage, Object* attacker, bool isMeleeAttack) {
    (void)attacker;
    (void)isMeleeAttack;
    if (dead_) return;
    if (PlayerPref::IsPickArmor) {
        if (!PlayerPref::IsStartArmor) {
            PlayerPref::IsStartArmor = true;
            if (GP_manager* gp = controller()) gp->StartArmor();
        }
        return;
    }
    if (!invulnerable) hitPoints -= damage;
    if (hitPoints <= 0) {
        if (!showHpUnderZero) hitPoints = 0;
        Die();
    }
    if (GP_manager* gp = controller()) gp->Health(hitPoints);
}

void FPSPlayer::HealPlayer(float amount) {
    if (dead_) return;
    hitPoints = std::min(std::min(hitPoints + amount, maximumHitPoints), 100.0f);
    if (GP_manager* gp = controller()) gp->Health(hitPoints);
}

void FPSPlayer::UpdateHitTime() { hitTime = static_cast<float>(engine().time().time); }

void FPSPlayer::ActivateBulletTime(float duration) {
    if (dead_ || engine().time().timeScale == 0) return;
    stopRoutine("BulletTime");
    startRoutine("BulletTime", bulletTime(duration));
}

Routine FPSPlayer::bulletTime(float duration) {
    engine().time().timeScale = bulletTimeScale;
    co_await waitRealtime(duration);
    if (engine().time().timeScale == bulletTimeScale) engine().time().timeScale = 1;
}

void FPSPlayer::Die() {
    dead_ = true;
    PlayerPref::IsGameOver = true;
    if (GP_manager* gp = controller()) gp->invoke("GameOver", 1.0f, [gp] { gp->GameOver(); });
}

}  // namespace velkrin
