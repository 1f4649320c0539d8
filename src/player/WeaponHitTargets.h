#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Math.h"
#include "platform/physics/Layers.h"

namespace velkrin {

/// What a weapon's ray did to the thing it hit.
struct WeaponHit {
    Object& target;       // the object of the collider that was hit
    float damage;         // the gun's damage, or the melee swing's
    Vec3 direction;       // the shot's direction
    Vec3 cameraPosition;  // where the shot came from
    Object* weapon;       // the weapon that fired
    bool byPlayer = true;  // false for an enemy's shot
};

/// The damage dispatch of the weapons, the player's and the enemies': per layer of the hit object, an ordered list
/// of tests; each test tries its target kinds in turn and the first one found on the object
/// takes the damage. A kind may raise the hit marker. Enemies, props and scripted targets add
/// their kinds where they are built, so the weapons know none of them.
class WeaponHitTargets {
public:
    struct Kind {
        std::string name;
        /// Damages the target if it is of this kind; false when it is not.
        std::function<bool(const WeaponHit&)> apply;
        bool hitMarker = true;
    };

    /// A kind for a component type: applies when the hit object carries a T.
    template <class T, class F>
    static Kind component(std::string name, F damage, bool hitMarker = true) {
        return {std::move(name),
                [damage](const WeaponHit& hit) {
                    T* target = hit.target.getComponent<T>();
                    return target && damage(*target, hit);
                },
                hitMarker};
    }

    /// Appends a test to a layer: the first of `kinds` that applies takes the hit.
    void addTest(int layer, std::vector<Kind> kinds);
    /// Runs every test of the hit object's layer. Returns whether the hit marker is due.
    bool dispatch(const WeaponHit& hit) const;
    bool handlesLayer(int layer) const;

private:
    std::array<std::vector<std::vector<Kind>>, layers::kCount> tests_;
};

}  // namespace velkrin
