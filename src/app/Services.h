#pragma once

namespace velkrin {
class Engine;
struct CliOptions;

/// Adds the platform services to the engine, in frame-hook order: events and input first,
/// physics and navigation, animation, tweens and UI, audio, rendering, then the web requests.
void installPlatformServices(Engine& engine, const CliOptions& cli);

}  // namespace velkrin
