/*
 * Builds keyframe tracks and samples them. Keys are inserted in time order, whatever order they
 * are added in, and sampling relies on that order for its binary search. Rotations become
 * quaternions as they are added.
 */
#include "platform/animation/AnimationClip.h"

#include <algorithm>
#include <cmath>

namespace velkrin {
namespace {

// The list must have at least one key. Times outside the keys hold the first or last value.
template <class T, class Mix>
T sampleKeys(const std::vector<AnimationClip::Key<T>>& keys, float t, Mix mix) {
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key after t; the two checks above ensure that it and the one before it
    // exist. With keys at 1 s and 3 s, t = 1.5 gives f = 0.25.
    auto next =
        std::upper_bound(keys.begin(), keys.end(), t,
                         [](float v, const AnimationClip::Key<T>& k) { return v < k.time; });
    auto prev = next - 1;
    float span = next->time - prev->time;
    float f = span > 0 ? (t - prev->time) / span : 0.0f;
    return mix(prev->value, next->value, f);
}

// A key at an existing time goes after the earlier one.
template <class T>
void insertKey(std::vector<AnimationClip::Key<T>>& keys, float time, const T& value) {
    auto at = std::upper_bound(keys.begin(), keys.end(), time,
                               [](float v, const AnimationClip::Key<T>& k) { return v < k.time; });
    keys.insert(at, {time, value});
}

}  // namespace

AnimationClip::Track& AnimationClip::track(const std::string& node) {
    for (Track& t : tracks_)
        if (t.node == node) return t;
    // Adding a track may move the others, so a reference returned earlier must not be kept across
    // this.
    tracks_.push_back({node, {}, {}});
    return tracks_.back();
}

AnimationClip& AnimationClip::rotate(const std::string& node, float time, const Vec3& euler) {
    insertKey(track(node).rotation, time, math::fromEuler(euler));
    return *this;
}

AnimationClip& AnimationClip::move(const std::string& node, float time, const Vec3& p) {
    insertKey(track(node).position, time, p);
    return *this;
}

float AnimationClip::localTime(float time) const {
    if (length_ <= 0) return 0;
    if (!loop_) return std::clamp(time, 0.0f, length_);
    float t = std::fmod(time, length_);
    // fmod keeps the sign of its input: with a length of 2, a time of -0.5 wraps to 1.5.
    return t < 0 ? t + length_ : t;
}

Quat AnimationClip::sample(const std::vector<Key<Quat>>& keys, float t) {
    return sampleKeys(keys, t,
                      [](const Quat& a, const Quat& b, float f) { return glm::slerp(a, b, f); });
}

Vec3 AnimationClip::sample(const std::vector<Key<Vec3>>& keys, float t) {
    return sampleKeys(keys, t,
                      [](const Vec3& a, const Vec3& b, float f) { return glm::mix(a, b, f); });
}

}  // namespace velkrin
