#pragma once

namespace velkrin::shaders {

/// Meshes, static batches and particles: per-instance model matrix and tint.
extern const char* const kWorldVertex;
/// Lit (sun with shadows, ambient, point and spot lights) or unlit, with fog.
extern const char* const kWorldFragment;
/// Depth only, for the shadow map.
extern const char* const kDepthFragment;
/// A full-screen triangle from gl_VertexID.
extern const char* const kFullscreenVertex;
/// The sky's gradient behind the world.
extern const char* const kSkyFragment;
/// The 3D picture to the screen, with the colour correction.
extern const char* const kResolveFragment;
/// 2D layers and overlays in window pixels.
extern const char* const k2DVertex;
extern const char* const k2DFragment;

}  // namespace velkrin::shaders
