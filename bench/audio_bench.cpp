// Mixer cost per 10 ms block and the time to synthesise the game's whole sound set.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/sound/SoundLibrary.h"
#include "platform/audio/AudioMixer.h"
#include "platform/audio/Spatializer.h"

namespace velkrin {
namespace {

constexpr int kBlock = AudioMixer::kSampleRate / 100;

// 32 looping voices placed around the listener, each at its own pitch (so every voice is
// resampled), with new placements sent every block as a moving game would.
void BM_Mix32Voices3D(benchmark::State& state) {
    AudioMixer mixer;
    const auto& clips = content::SoundLibrary::shared().clips();
    std::vector<ClipRef> pool;
    for (const auto& [name, clip] : clips) pool.push_back(clip);
    std::vector<int> voices;
    for (int i = 0; i < 32; ++i) {
        int v = mixer.acquireVoice();
        mixer.play(v, pool[static_cast<size_t>(i * 7) % pool.size()],
                   {0.3f, 0.3f, 0.8f + 0.013f * static_cast<float>(i), true});
        voices.push_back(v);
    }
    std::vector<float> out(2 * kBlock);
    SpatialSettings settings{1, 1, 0, 1, 50, false};
    float angle = 0;
    for (auto _ : state) {
        angle += 0.01f;
        for (size_t i = 0; i < voices.size(); ++i) {
            Vec3 where(10 * std::sin(angle + static_cast<float>(i)), 0,
                       10 * std::cos(angle + static_cast<float>(i)));
            StereoGains g = Spatializer::gains(settings, where, ListenerPose{});
            mixer.setParams(voices[i],
                            {g.left, g.right, 0.8f + 0.013f * static_cast<float>(i), true});
        }
        mixer.render(out.data(), kBlock);
        benchmark::DoNotOptimize(out.data());
    }
    state.counters["block_ms"] = 10;
}
BENCHMARK(BM_Mix32Voices3D)->Unit(benchmark::kMicrosecond);

void BM_SynthesiseSoundSet(benchmark::State& state) {
    for (auto _ : state) {
        content::SoundLibrary library;
        benchmark::DoNotOptimize(library.clips().size());
    }
}
BENCHMARK(BM_SynthesiseSoundSet)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace velkrin

BENCHMARK_MAIN();
