#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin {

class Rigidbody;
class PhysicsWorld;
namespace physics_detail {
struct JointNative;
}

/// Joins the Rigidbody on this object to another body at `anchor` (local to this object).
/// A cone-twist joint swings within a cone around `axis` and twists about it; a hinge turns
/// about `axis` between two angles. Limits are in degrees.
class Joint : public Component {
public:
    enum class Kind { ConeTwist, Hinge };
    struct Limits {
        float swing1 = 45;  // cone-twist: swing about the frame's first normal
        float swing2 = 45;  // cone-twist: swing about the second normal
        float twist = 30;   // cone-twist: twist about the axis
        float lower = -90;  // hinge
        float upper = 90;   // hinge
    };

    Joint();
    ~Joint() override;

    void configureConeTwist(Rigidbody& connected, const Vec3& anchor, const Vec3& axis,
                            float swing1, float swing2, float twist);
    void configureHinge(Rigidbody& connected, const Vec3& anchor, const Vec3& axis, float lower,
                        float upper);

    Kind kind() const { return kind_; }
    Rigidbody* connectedBody() const { return connected_.get(); }
    const Vec3& anchor() const { return anchor_; }
    const Vec3& axis() const { return axis_; }
    const Limits& limits() const { return limits_; }

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    physics_detail::JointNative& native() { return *native_; }

private:
    PhysicsWorld* world() const;
    void changed();

    std::unique_ptr<physics_detail::JointNative> native_;
    Kind kind_ = Kind::ConeTwist;
    Ref<Rigidbody> connected_;
    Vec3 anchor_{0};
    Vec3 axis_{1, 0, 0};
    Limits limits_;
};

}  // namespace velkrin
