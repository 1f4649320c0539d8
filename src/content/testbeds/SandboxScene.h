#pragma once

namespace velkrin {
class Engine;
class SceneBuild;
}  // namespace velkrin

namespace velkrin::content {

inline constexpr const char* kSandboxScene = "sandbox";

/// What the sandbox holds: a street with buildings, props, fires and people, viewed by an
/// orbiting camera. The defaults make the visual test bed; the benchmark asks for crowds.
struct SandboxOptions {
    int props = 40;
    int humanoids = 3;
    int particleSystems = 4;
};

void buildSandboxScene(SceneBuild& build);
void buildSandbox(Engine& engine, const SandboxOptions& options);

}  // namespace velkrin::content
