#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioService.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Object.h"

namespace velkrin::test {

constexpr int kRate = AudioMixer::kSampleRate;
/// One step of a clip's 16-bit samples: how near a rendered sample comes to the float asked.
constexpr float kPcmStep = 1.0f / AudioClip::kFullScale;

/// A mono clip whose frame i holds `shape(i)`.
inline ClipRef makeClip(double seconds, const std::function<float(int)>& shape) {
    std::vector<float> samples(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = shape(static_cast<int>(i));
    return std::make_shared<AudioClip>("test", 1, kRate, std::move(samples));
}

inline ClipRef constantClip(double seconds, float value) {
    return makeClip(seconds, [value](int) { return value; });
}

/// A headless engine whose audio service keeps everything it renders.
class AudioScene {
public:
    AudioScene() {
        engine.scenes().add("t", [](SceneBuild&) {});
        engine.scenes().load("t");
        audio = &engine.addService<AudioService>(AudioService::Output::Capture);
    }
    AudioSource* source(ClipRef clip, Vec3 position = Vec3(0)) {
        Object* o = engine.createObject("Source");
        o->transform().setPosition(position);
        auto* s = o->addComponent<AudioSource>();
        s->playOnAwake = false;
        s->clip = std::move(clip);
        return s;
    }
    void run(double seconds, double dt = 0.01) {
        for (double t = 0; t < seconds - 1e-9; t += dt) engine.step(dt);
    }
    /// Left (0) or right (1) sample of output frame `frame`.
    float at(double seconds, int channel = 0) const {
        return audio->captured()[2 * static_cast<size_t>(std::llround(seconds * kRate)) + channel];
    }
    /// Summed energy of one channel over a span of output.
    double energy(double from, double to, int channel) const {
        double sum = 0;
        auto& out = audio->captured();
        for (auto i = std::llround(from * kRate); i < std::llround(to * kRate); ++i)
            sum += static_cast<double>(out[2 * i + channel]) * out[2 * i + channel];
        return sum;
    }

    Engine engine;
    AudioService* audio;
};

}  // namespace velkrin::test
