#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimationComponent.h"
#include "platform/animation/AnimationMixer.h"

namespace velkrin {

/// States by name on layers, each state a clip with its own speed. Layer 0 sets the pose;
/// higher layers blend theirs over it by their weight. Boolean parameters may drive
/// transitions between states. Asking for a state that does not exist is logged and
/// otherwise ignored.
class Animator : public AnimationComponent {
public:
    /// Cross-fades to `to` when the parameter takes `value`, from `from` (empty: from any
    /// other state of the layer).
    struct Transition {
        std::string from;
        std::string to;
        std::string parameter;
        bool value = true;
        float duration = 0.2f;
    };

    AnimationState& addState(const std::string& name, std::shared_ptr<const AnimationClip> clip,
                             int layer = 0, float stateSpeed = 1);
    void addTransition(Transition t, int layer = 0);
    bool hasState(const std::string& name, int layer = 0) const;
    /// The state (its time and speed), or null.
    AnimationState* state(const std::string& name, int layer = 0);

    /// Plays the state from `normalizedTime` (negative: continue if it already plays).
    void play(const std::string& name, int layer = 0, float normalizedTime = -1);
    void crossFade(const std::string& name, float duration, int layer = 0);
    /// The state the layer last played or faded to ("" when none).
    std::string currentStateName(int layer = 0) const;
    bool isInState(const std::string& name, int layer = 0) const;
    float normalizedTime(int layer = 0) const;

    void setBool(const std::string& name, bool value);
    bool getBool(const std::string& name) const;
    void setLayerWeight(int layer, float weight);
    float getLayerWeight(int layer) const;
    int layerCount() const { return int(layers_.size()); }

    /// Multiplies every state's speed (0 freezes the pose).
    float speed = 1;
    /// The state played when the component wakes.
    std::string defaultState;

    void awake() override;
    void advance(float dt) override;

private:
    struct Layer {
        AnimationMixer mixer;
        float weight = 1;
        std::vector<Transition> transitions;
    };
    Layer* layer(int index, bool create = false);
    const Layer* layer(int index) const;
    bool knownState(const std::string& name, int layer) const;
    void runTransitions(Layer& l);

    std::vector<std::unique_ptr<Layer>> layers_;
    std::map<std::string, bool> bools_;
};

}  // namespace velkrin
