/*
 * Keeps an object's pose as local values and works out the world pose on demand. Setters store
 * local values and mark the subtree dirty; the first read rebuilds the matrix, cleaning the
 * ancestors on the way. World-space setters go the other way, converting through the parent before
 * storing. The rule behind it is that everything below a dirty transform is dirty too, so a clean
 * one has clean ancestors.
 */
#include "platform/core/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

namespace velkrin {

void Transform::markDirty() {
    if (dirty_) return;  // children of a dirty transform are dirty already
    dirty_ = true;
    // Counts changes from clean to dirty, so several setters without a read between them add one.
    ++version_;
    for (Transform* c : children_) c->markDirty();
}

unsigned Transform::version() const {
    // Cleans the flag so that the next change counts again: after version 5 is read, a new change
    // gives 6, where a flag left dirty would make markDirty return early and leave 5.
    localToWorld();
    return version_;
}

void Transform::setLocalPosition(const Vec3& p) {
    localPosition_ = p;
    markDirty();
}
void Transform::setLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    markDirty();
}
void Transform::setLocalScale(const Vec3& s) {
    localScale_ = s;
    markDirty();
}
Vec3 Transform::localEulerAngles() const { return math::toEuler(localRotation_); }
void Transform::setLocalEulerAngles(const Vec3& d) { setLocalRotation(math::fromEuler(d)); }

const Mat4& Transform::localToWorld() const {
    if (dirty_) {
        // Scale is applied first, then rotation, then translation. Below a parent at x = 10 with
        // scale 2 and no rotation, a local x of 3 becomes 16.
        Mat4 local = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
                     glm::scale(Mat4(1.0f), localScale_);
        world_ = parent_ ? parent_->localToWorld() * local : local;
        worldRotation_ = parent_ ? parent_->rotation() * localRotation_ : localRotation_;
        dirty_ = false;
    }
    return world_;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }
Vec3 Transform::position() const { return Vec3(localToWorld()[3]); }
Quat Transform::rotation() const {
    localToWorld();
    return worldRotation_;
}

Vec3 Transform::lossyScale() const {
    const Mat4& m = localToWorld();
    // Lengths are never negative, so a mirroring scale of -1 reads as 1.
    return {glm::length(Vec3(m[0])), glm::length(Vec3(m[1])), glm::length(Vec3(m[2]))};
}

void Transform::setPosition(const Vec3& p) {
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p);
}
void Transform::setRotation(const Quat& q) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
void Transform::setPositionAndRotation(const Vec3& p, const Quat& q) {
    setPosition(p);
    setRotation(q);
}
Vec3 Transform::eulerAngles() const { return math::toEuler(rotation()); }
void Transform::setEulerAngles(const Vec3& d) { setRotation(math::fromEuler(d)); }

Vec3 Transform::forward() const { return rotation() * math::kForward; }
Vec3 Transform::right() const { return rotation() * math::kRight; }
Vec3 Transform::up() const { return rotation() * math::kUp; }

void Transform::translate(const Vec3& delta, bool inWorldSpace) {
    setPosition(position() + (inWorldSpace ? delta : transformDirection(delta)));
}

void Transform::rotate(const Vec3& euler, bool inWorldSpace) {
    Quat q = math::fromEuler(euler);
    // Multiplying on the left turns about the world's axes, on the right about the object's own.
    if (inWorldSpace)
        setRotation(q * rotation());
    else
        setLocalRotation(localRotation_ * q);
}

void Transform::lookAt(const Vec3& target, const Vec3& worldUp) {
    Vec3 dir = target - position();
    // Too close to give a direction; the rotation stays.
    if (glm::length(dir) < 1e-6f) return;
    setRotation(math::lookRotation(dir, worldUp));
}

Vec3 Transform::transformPoint(const Vec3& p) const { return Vec3(localToWorld() * Vec4(p, 1)); }
Vec3 Transform::inverseTransformPoint(const Vec3& p) const {
    return Vec3(worldToLocal() * Vec4(p, 1));
}
Vec3 Transform::transformDirection(const Vec3& d) const { return rotation() * d; }
Vec3 Transform::inverseTransformDirection(const Vec3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::detachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
}

void Transform::setParent(Transform* parent, bool worldPositionStays) {
    // A descendant as parent would close a loop, and localToWorld would never reach a root.
    if (parent == parent_ || parent == this || (parent && parent->isChildOf(*this))) return;
    Vec3 p = position();
    Quat q = rotation();
    Vec3 s = lossyScale();
    detachFromParent();
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        // A world scale of 6 under a parent of scale 2 becomes a local scale of 3.
        localScale_ = s / ps;
        dirty_ = false;  // force markDirty to propagate
        markDirty();
        setPosition(p);
        setRotation(q);
    } else {
        dirty_ = false;
        markDirty();
    }
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::find(s.begin(), s.end(), this));
    // The index counts without this transform: moving A to 1 in A, B, C gives B, A, C, and 9 puts
    // it last.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at itself, so a transform counts as its own child.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

}  // namespace velkrin
