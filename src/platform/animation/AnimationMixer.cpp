/*
 * Plays clips as weighted states and blends them into one pose. Playing or fading sets a target
 * weight and a rate for each state, advance moves weights and times, and apply samples the
 * weighted states and writes the result to the nodes. States, fades and track slots are parallel
 * lists sharing one index. Node names are looked up once per root and kept until a state is added,
 * a clip is replaced or another root is given.
 */
#include "platform/animation/AnimationMixer.h"

#include <algorithm>

#include "platform/core/Object.h"

namespace velkrin {
namespace {

// Depth first, the root included, so the first match in child order wins when names repeat.
Object* findBelow(Object& root, const std::string& name) {
    if (name.empty() || root.name() == name) return &root;
    for (Transform* child : root.transform().children())
        if (Object* found = findBelow(child->object(), name)) return found;
    return nullptr;
}

}  // namespace

AnimationState& AnimationMixer::add(const std::string& name,
                                    std::shared_ptr<const AnimationClip> clip) {
    if (AnimationState* existing = find(name)) {
        existing->clip = std::move(clip);
        // The slots follow the old clip's tracks, so the next apply must bind again; time, weight
        // and fade carry on unchanged.
        boundRoot_ = nullptr;
        return *existing;
    }
    // Each state has its own allocation, so returned references and current_ stay valid as the
    // list grows.
    auto state = std::make_unique<AnimationState>();
    state->name = name;
    state->clip = std::move(clip);
    states_.push_back(std::move(state));
    fades_.push_back({});
    boundRoot_ = nullptr;
    return *states_.back();
}

AnimationState* AnimationMixer::find(const std::string& name) {
    for (auto& s : states_)
        if (s->name == name) return s.get();
    return nullptr;
}

const AnimationState* AnimationMixer::find(const std::string& name) const {
    return const_cast<AnimationMixer*>(this)->find(name);
}

bool AnimationMixer::play(const std::string& name) {
    AnimationState* target = find(name);
    if (!target) return false;
    // A state that has stopped at its end starts again, while one still running keeps its time.
    bool restart = !(target == current_ && target->playing);
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = *states_[i];
        bool chosen = &s == target;
        s.weight = chosen ? 1.0f : 0.0f;
        s.playing = chosen;
        // A zero rate cancels any fade in progress.
        fades_[i] = {s.weight, 0};
    }
    if (restart) target->time = target->speed < 0 ? target->length() : 0;
    current_ = target;
    return true;
}

bool AnimationMixer::crossFade(const std::string& name, float duration) {
    if (duration <= 0) return play(name);
    AnimationState* target = find(name);
    if (!target) return false;
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = *states_[i];
        bool chosen = &s == target;
        float goal = chosen ? 1.0f : 0.0f;
        // The rate depends on the distance left, so all states arrive together: over 0.5 s, a
        // weight of 0.25 falls to 0 at 0.5 per second.
        fades_[i] = {goal, std::abs(goal - s.weight) / duration};
    }
    // A target still playing with some weight keeps its time, so fading back to it does not jump
    // to its start.
    if (!target->playing || target->weight <= 0) {
        target->time = target->speed < 0 ? target->length() : 0;
        target->playing = true;
    }
    current_ = target;
    return true;
}

// Weights stay as they are, so apply goes on writing the pose where it stopped.
void AnimationMixer::stop() {
    for (size_t i = 0; i < states_.size(); ++i) {
        states_[i]->playing = false;
        fades_[i].rate = 0;
    }
}

bool AnimationMixer::isPlaying() const {
    return std::any_of(states_.begin(), states_.end(), [](const auto& s) { return s->playing; });
}

void AnimationMixer::advance(float dt, float speed) {
    for (size_t i = 0; i < states_.size(); ++i) {
        AnimationState& s = *states_[i];
        Fade& f = fades_[i];
        if (f.rate > 0) {
            // Fades use plain dt; the speed factors affect only clip time.
            s.weight = math::moveTowards(s.weight, f.target, f.rate * dt);
            if (s.weight == f.target) f.rate = 0;
            if (s.weight <= 0 && f.target <= 0) s.playing = false;
        }
        if (!s.playing || !s.clip) continue;
        s.time += dt * speed * s.speed;
        if (s.clip->loop()) continue;
        // Either end stops the state, so backwards play ends at 0. Its weight is kept, which is
        // why apply still shows the end pose.
        if (s.time >= s.length() || s.time <= 0) {
            s.time = std::clamp(s.time, 0.0f, s.length());
            s.playing = false;  // the pose holds the clip's end
        }
    }
}

int AnimationMixer::slotFor(Object& root, const std::string& node) {
    auto [it, fresh] = slotByNode_.try_emplace(node, int(slots_.size()));
    // Tracks that name the same node share a slot, which is where their states blend. A name with
    // no match gets a slot with no node, and apply passes over it.
    if (fresh) slots_.push_back({findBelow(root, node), Quat(1, 0, 0, 0), Vec3(0), 0, 0});
    return it->second;
}

void AnimationMixer::bind(Object& root) {
    slots_.clear();
    slotByNode_.clear();
    trackSlots_.assign(states_.size(), {});
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i]->clip)
            for (const auto& track : states_[i]->clip->tracks())
                trackSlots_[i].push_back(slotFor(root, track.node));
    boundRoot_ = &root;
}

void AnimationMixer::apply(Object& root, float layerWeight) {
    if (boundRoot_ != &root) bind(root);
    for (Slot& s : slots_) {
        // All zeros, not the identity, because weighted rotations are summed into it.
        s.rotation = Quat(0, 0, 0, 0);
        s.position = Vec3(0);
        s.rotationWeight = s.positionWeight = 0;
    }
    for (size_t i = 0; i < states_.size(); ++i) {
        const AnimationState& state = *states_[i];
        if (state.weight <= 0 || !state.clip) continue;
        float t = state.clip->localTime(state.time);
        const auto& tracks = state.clip->tracks();
        for (size_t k = 0; k < tracks.size(); ++k) {
            Slot& slot = slots_[size_t(trackSlots_[i][k])];
            if (!tracks[k].rotation.empty()) {
                Quat q = AnimationClip::sample(tracks[k].rotation, t);
                // q and -q are the same rotation; without matching signs the two would cancel in
                // the sum.
                if (slot.rotationWeight > 0 && glm::dot(slot.rotation, q) < 0) q = -q;
                slot.rotation += q * state.weight;
                slot.rotationWeight += state.weight;
            }
            if (!tracks[k].position.empty()) {
                slot.position += AnimationClip::sample(tracks[k].position, t) * state.weight;
                slot.positionWeight += state.weight;
            }
        }
    }
    for (Slot& s : slots_) {
        Object* node = s.node.get();
        if (!node) continue;
        Transform& t = node->transform();
        if (s.rotationWeight > 0) {
            Quat q = glm::normalize(s.rotation);
            // Weights totalling under 1 leave the rest to the node's present rotation, so a lone
            // state fading in eases away from it.
            float w = layerWeight * std::min(s.rotationWeight, 1.0f);
            t.setLocalRotation(w >= 1 ? q : glm::slerp(t.localRotation(), q, w));
        }
        if (s.positionWeight > 0) {
            // Weights of 0.2 at x = 10 and 0.6 at x = 2 sum to 3.2, and dividing by 0.8 gives 4;
            // the node then moves 80% of the way there at full layer weight.
            Vec3 p = s.position / s.positionWeight;
            float w = layerWeight * std::min(s.positionWeight, 1.0f);
            t.setLocalPosition(glm::mix(t.localPosition(), p, w));
        }
    }
}

}  // namespace velkrin
