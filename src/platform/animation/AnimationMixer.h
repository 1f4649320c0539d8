#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/animation/AnimationState.h"
#include "platform/core/Ref.h"
#include "platform/math/Math.h"

namespace velkrin {

class Object;

/// A set of states that play and cross-fade, and the pose they blend into the nodes below
/// an object. The clip player has one; the animator one per layer.
class AnimationMixer {
public:
    AnimationState& add(const std::string& name, std::shared_ptr<const AnimationClip> clip);
    AnimationState* find(const std::string& name);
    const AnimationState* find(const std::string& name) const;

    /// Plays the state alone at full weight (from the start unless it is already playing).
    bool play(const std::string& name);
    /// Fades the state in and every other state out over `duration` seconds.
    bool crossFade(const std::string& name, float duration);
    void stop();
    /// The state last played or faded to, or null.
    AnimationState* current() { return current_; }
    const AnimationState* current() const { return current_; }
    bool isPlaying() const;

    /// Advances times and fades by `dt` seconds times `speed`.
    void advance(float dt, float speed = 1);
    /// Writes the blended pose into the nodes below `root`; `layerWeight` < 1 blends it
    /// over the nodes' present pose.
    void apply(Object& root, float layerWeight = 1);

private:
    struct Fade {
        float target = 0;
        float rate = 0;  // weight per second
    };
    struct Slot {
        Ref<Object> node;
        Quat rotation;
        Vec3 position;
        float rotationWeight, positionWeight;
    };
    void bind(Object& root);
    int slotFor(Object& root, const std::string& node);

    std::vector<std::unique_ptr<AnimationState>> states_;
    std::vector<Fade> fades_;
    std::vector<std::vector<int>> trackSlots_;  // per state, per track
    std::vector<Slot> slots_;
    std::unordered_map<std::string, int> slotByNode_;
    AnimationState* current_ = nullptr;
    const Object* boundRoot_ = nullptr;
};

}  // namespace velkrin
