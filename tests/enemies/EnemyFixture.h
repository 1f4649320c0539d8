#pragma once
#include <string>

#include "enemies/AI.h"
#include "enemies/CharacterDamage.h"
#include "enemies/LocationDamage.h"
#include "mission/GP_manager.h"
#include "platform/prefs/PreferenceStore.h"
#include "state/PlayerPref.h"
#include "support/GameFixture.h"

namespace velkrin::test {

/// A running mission (target far away) into which enemies are placed from their templates.
class EnemyFixture : public GameFixture {
protected:
    void SetUp() override {
        PlayerPref::TotalEnemy = 50;
        load("mission");
        skipIntro();  // enemies keep still until the player has the controls
        gp = engine->find("GP_Manager")->getComponent<GP_manager>();
        ASSERT_NE(gp, nullptr);
    }

    Object* spawn(const std::string& name, const Vec3& at = {0, 0, 5}) {
        Object* o = engine->instantiate(name, at, math::fromEuler({0, 180, 0}));
        frames(1);
        return o;
    }
    static LocationDamage* zone(Object* enemy, const std::string& bone) {
        for (auto* z : enemy->getComponentsInChildren<LocationDamage>(true))
            if (z->object().name() == bone) return z;
        return nullptr;
    }
    /// A shot of the player's gun from in front of the enemy.
    void shoot(Object* enemy, const std::string& bone, float damage) {
        Vec3 from = enemy->transform().position() + Vec3(0, 1.5f, -5);
        zone(enemy, bone)->ApplyDamage(damage, {0, 0, 1}, from, playerObject(), true, false);
    }
    Object* playerObject() const { return engine->find("FPS Player"); }
    int stat(const std::string& key) const { return engine->prefs().getInt(key); }

    GP_manager* gp = nullptr;
};

}  // namespace velkrin::test
