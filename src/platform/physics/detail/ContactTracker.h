#pragma once
#include <map>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"

namespace velkrin::physics_detail {

struct WorldNative;

/// Turns the contact manifolds of a step into trigger and collision enter / stay / exit
/// callbacks on the behaviours of both objects.
class ContactTracker {
public:
    /// Reads the manifolds after a step; call `dispatch` afterwards.
    void collect(const WorldNative& world);
    /// Sends the callbacks collected by the last `collect`. Behaviours may change the world
    /// from their callbacks: nothing here points into Bullet any more.
    void dispatch();

private:
    using Key = std::pair<const Collider*, const Collider*>;
    struct Pair {
        Ref<Collider> a, b;
    };
    struct Touch {
        Ref<Collider> receiver;
        Collision collision;
        Ref<Collider> other;
    };

    static Key keyOf(const Collider* a, const Collider* b);

    std::map<Key, Pair> triggers_;
    std::map<Key, Pair> contacts_;
    std::vector<Pair> entered_, stayed_, exited_;
    std::vector<Touch> touches_, stays_, ends_;
};

}  // namespace velkrin::physics_detail
