#pragma once
#include <memory>
#include <string>

#include "platform/animation/AnimationComponent.h"
#include "platform/animation/AnimationMixer.h"

namespace velkrin {

/// Plays named clips on the nodes below its object: play, cross-fade, speed, normalised
/// time and length per clip; a negative speed plays a clip backwards.
class ClipPlayer : public AnimationComponent {
public:
    /// Adds a clip under its own name, or under `name`.
    AnimationState& addClip(std::shared_ptr<const AnimationClip> clip,
                            const std::string& name = {});
    /// The clip's state (speed, time, length), or null when there is none of that name.
    AnimationState* operator[](const std::string& name) { return mixer_.find(name); }
    bool hasClip(const std::string& name) const { return mixer_.find(name) != nullptr; }

    /// False (and a log line) when there is no clip of that name.
    bool play(const std::string& name);
    bool crossFade(const std::string& name, float fadeLength = 0.3f);
    void stop() { mixer_.stop(); }
    bool isPlaying() const { return mixer_.isPlaying(); }
    bool isPlaying(const std::string& name) const;
    /// The clip played when the component wakes (empty: none).
    std::string playAutomatically;

    void awake() override;
    void advance(float dt) override;

private:
    bool known(const std::string& name) const;
    AnimationMixer mixer_;
};

}  // namespace velkrin
