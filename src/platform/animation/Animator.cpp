/*
 * Drives a stack of layers, each with its own mixer and transitions, from a shared set of named
 * booleans. Each advance checks a layer's transitions, moves its mixer on and writes its pose over
 * what the layers before it wrote. Calls that name an unknown state or layer do nothing or return
 * an empty value, and play and crossFade also log a warning.
 */
#include "platform/animation/Animator.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/log/Log.h"

namespace velkrin {

Animator::Layer* Animator::layer(int index, bool create) {
    if (index < 0) return nullptr;
    // Creating a layer also fills the gap below it: asking for index 2 on an empty animator makes
    // three.
    if (create)
        while (int(layers_.size()) <= index) layers_.push_back(std::make_unique<Layer>());
    return index < int(layers_.size()) ? layers_[size_t(index)].get() : nullptr;
}

const Animator::Layer* Animator::layer(int index) const {
    return index >= 0 && index < int(layers_.size()) ? layers_[size_t(index)].get() : nullptr;
}

AnimationState& Animator::addState(const std::string& name,
                                   std::shared_ptr<const AnimationClip> clip, int layerIndex,
                                   float stateSpeed) {
    // A negative index means layer 0 when adding, whereas lookups treat it as no layer.
    AnimationState& s = layer(std::max(layerIndex, 0), true)->mixer.add(name, std::move(clip));
    s.speed = stateSpeed;
    return s;
}

void Animator::addTransition(Transition t, int layerIndex) {
    layer(std::max(layerIndex, 0), true)->transitions.push_back(std::move(t));
}

bool Animator::hasState(const std::string& name, int layerIndex) const {
    const Layer* l = layer(layerIndex);
    return l && l->mixer.find(name);
}

AnimationState* Animator::state(const std::string& name, int layerIndex) {
    Layer* l = layer(layerIndex, false);
    return l ? l->mixer.find(name) : nullptr;
}

bool Animator::knownState(const std::string& name, int layerIndex) const {
    if (hasState(name, layerIndex)) return true;
    log::warn("animator on \"", object().name(), "\": no state \"", name, "\" on layer ",
              layerIndex);
    return false;
}

void Animator::play(const std::string& name, int layerIndex, float normalizedTime) {
    if (!knownState(name, layerIndex)) return;
    AnimationMixer& mixer = layer(layerIndex, false)->mixer;
    mixer.play(name);
    // Applied after the mixer has chosen its own start: 0.5 puts a 2 s clip at 1 s, and a negative
    // value leaves the mixer's time alone.
    if (normalizedTime >= 0) mixer.find(name)->setNormalizedTime(normalizedTime);
}

void Animator::crossFade(const std::string& name, float duration, int layerIndex) {
    if (knownState(name, layerIndex)) layer(layerIndex, false)->mixer.crossFade(name, duration);
}

std::string Animator::currentStateName(int layerIndex) const {
    const Layer* l = layer(layerIndex);
    return l && l->mixer.current() ? l->mixer.current()->name : std::string();
}

// The current state is the target of a fade, so this turns true as the fade begins, not when it
// completes.
bool Animator::isInState(const std::string& name, int layerIndex) const {
    return currentStateName(layerIndex) == name;
}

float Animator::normalizedTime(int layerIndex) const {
    const Layer* l = layer(layerIndex);
    return l && l->mixer.current() ? l->mixer.current()->normalizedTime() : 0.0f;
}

void Animator::setBool(const std::string& name, bool value) {
    bools_[name] = value;
}

// A name never set reads as false, so a transition waiting for false can fire before anyone sets
// its parameter.
bool Animator::getBool(const std::string& name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setLayerWeight(int layerIndex, float weight) {
    if (Layer* l = layer(layerIndex, false)) l->weight = std::clamp(weight, 0.0f, 1.0f);
}

float Animator::getLayerWeight(int layerIndex) const {
    const Layer* l = layer(layerIndex);
    return l ? l->weight : 0.0f;
}

void Animator::awake() {
    // The default state must have been added by now, or play only warns.
    if (!defaultState.empty()) play(defaultState);
}

// The first transition that fits wins, in the order added, and at most one starts per call.
void Animator::runTransitions(Layer& l) {
    static const std::string kNone;
    const std::string& current = l.mixer.current() ? l.mixer.current()->name : kNone;
    for (const Transition& t : l.transitions) {
        // An empty source matches any state. Skipping the current state keeps a parameter that
        // stays set from starting the same fade again every frame.
        if (t.to == current || (!t.from.empty() && t.from != current)) continue;
        if (getBool(t.parameter) != t.value) continue;
        l.mixer.crossFade(t.to, t.duration);
        return;
    }
}

void Animator::advance(float dt) {
    for (size_t i = 0; i < layers_.size(); ++i) {
        Layer& l = *layers_[i];
        // Runs before the mixer moves, so a new fade already progresses in this frame.
        runTransitions(l);
        l.mixer.advance(dt, speed);
        // The first layer ignores its own weight and writes at full strength. Other layers at zero
        // weight keep time but write nothing.
        float w = i == 0 ? 1.0f : l.weight;
        if (w > 0) l.mixer.apply(object(), w);
    }
}

}  // namespace velkrin
