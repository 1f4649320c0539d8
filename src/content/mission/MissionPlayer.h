#pragma once

namespace velkrin {
class Engine;
class FPSPlayer;
}  // namespace velkrin

namespace velkrin::content {

/// "FPS Player" tagged "ME" with its camera rig ("Main Camera" with the look, the failed
/// look and the listener), the mission's object pool and every gun, the primary drawn.
FPSPlayer* buildMissionPlayer(Engine& engine);

}  // namespace velkrin::content
