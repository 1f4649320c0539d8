#pragma once
#include "platform/settings/Settings.h"

namespace velkrin {
class Engine;
struct CliOptions;

/// Adds the platform services to the engine, in frame-hook order: events and input first,
/// physics and navigation, animation, tweens and UI, audio, rendering, the web requests, then
/// the desktop. Every service is added on every run: a headless one gets the null form of the
/// input devices, the audio device and the desktop, so game code never asks which run it is.
void installPlatformServices(Engine& engine, const CliOptions& cli, const Settings& settings = {});

}  // namespace velkrin
