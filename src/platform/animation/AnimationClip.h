#pragma once
#include <string>
#include <vector>

#include "platform/math/Math.h"

namespace velkrin {

/// Keyframe tracks on named nodes below the animated object. Rotations are slerped and
/// positions lerped between keys; a looping clip wraps its time, another holds its ends.
class AnimationClip {
public:
    template <class T>
    struct Key {
        float time;
        T value;
    };
    /// The keys of one node, found by name anywhere below the animated object ("" is the
    /// object itself). Either list may be empty.
    struct Track {
        std::string node;
        std::vector<Key<Quat>> rotation;
        std::vector<Key<Vec3>> position;
    };

    AnimationClip(std::string name, float length, bool loop)
        : name_(std::move(name)), length_(length), loop_(loop) {}

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool loop() const { return loop_; }
    const std::vector<Track>& tracks() const { return tracks_; }

    /// The track of a node, made on first use.
    Track& track(const std::string& node);
    /// A rotation key from Euler degrees (Z, then X, then Y).
    AnimationClip& rotate(const std::string& node, float time, const Vec3& eulerDegrees);
    AnimationClip& move(const std::string& node, float time, const Vec3& localPosition);

    /// The clip's local time for a playing time: wrapped when looping, else clamped.
    float localTime(float time) const;
    static Quat sample(const std::vector<Key<Quat>>& keys, float t);
    static Vec3 sample(const std::vector<Key<Vec3>>& keys, float t);

private:
    std::string name_;
    float length_;
    bool loop_;
    std::vector<Track> tracks_;
};

}  // namespace velkrin
