#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Math.h"

namespace velkrin {

class Collider;

/// The mission's object pool: every short-lived object (sound emitters, decals, shells,
/// projectiles, pooled pickups and explosives) is made once when the scene starts and handed
/// out in turn. It never refuses: when more copies are wanted at once than were made, the
/// oldest one is taken over. Entry 0 is the one-shot sound emitter.
class VornObjectPool : public Behaviour {
public:
    struct MultiDimensionalPool {
        std::string templateName;  // a registered template
        int poolSize = 0;
        int nextActive = 0;
        bool ignorePlayerCollision = false;
        std::vector<Ref<Object>> pooledObjs;
    };

    /// The pool of the running mission, set when it awakes.
    static VornObjectPool* instance() { return instance_.get(); }

    std::vector<MultiDimensionalPool> objRegistry;
    Ref<Object> myTransform;
    Ref<Collider> FPSWalkerCapsule;

    void awake() override;
    void start() override;
    void onDestroy() override;

    /// Hands out the next copy of an entry, active and placed; null for an unknown entry.
    Object* SpawnPooledObj(int objRegIndex, const Vec3& spawnPosition, const Quat& spawnRotation);
    /// Returns a copy: back under the pool, inactive. The turn order does not change.
    Object* RecyclePooledObj(int objRegIndex, Object* obj);

private:
    void fill(MultiDimensionalPool& entry);
    void ignorePlayer(Object& copy);
    static Ref<VornObjectPool> instance_;
};

}  // namespace velkrin
