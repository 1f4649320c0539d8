/*
 * Turns the renderer's lists into one frame of GL calls: the sun's shadow map first, then the
 * cameras from the lowest depth up, a resolve to the window where needed, and last the 2D layers
 * and overlays at window resolution. init must have succeeded with the context current, and
 * rebuildStatic supplies the batches that are drawn along with the moving renderers. The shadow
 * pass and the camera passes share one queue and one instance buffer, so each builds, uploads and
 * draws before the next begins. Depth writes, blending and culling carry over between steps, which
 * makes their order matter.
 */
#include "platform/render/gl/GlFrame.h"

#include <algorithm>
#include <cstddef>

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "platform/render/ColorCorrection.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ScreenOverlay.h"
#include "platform/render/gl/Shaders.h"

namespace velkrin {
namespace {

// Size of the arrays that setFrameUniforms fills; a quality level's pointLights has to stay within
// it.
constexpr int kMaxLocalLights = 4;
// Half the width of the square the shadow map covers, before the enlargement for big maps.
constexpr float kShadowRadius = 32.0f;
// Counted in frames: at 60 frames a second, the GPU cache is collected every 10 seconds.
constexpr int64_t kCollectEvery = 600;
// Each quad of the particle index buffer: two triangles, clockwise seen from the camera.
constexpr uint32_t kQuadPattern[6] = {0, 1, 2, 0, 2, 3};

const void* offsetOf(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void setColor3(GLint location, const Color& c, float scale = 1.0f) {
    glUniform3f(location, c.r * scale, c.g * scale, c.b * scale);
}

}  // namespace

// Returns an empty string on success, otherwise the reason. The programs are built before any
// buffer is made, and the first failure ends the work.
std::string GlFrame::init() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // The version string is null when no context is current. epoxy gives major times ten plus
    // minor, so 33 stands for 3.3.
    if (!version || epoxy_gl_version() < 33) return "OpenGL 3.3 is needed";
    for (auto [program, name, fs] : {std::tuple{&world_, "world", shaders::kWorldFragment},
                                     std::tuple{&depth_, "depth", shaders::kDepthFragment}})
        if (std::string e = program->build(name, shaders::kWorldVertex, fs); !e.empty()) return e;
    if (std::string e = sky_.build("sky", shaders::kFullscreenVertex, shaders::kSkyFragment);
        !e.empty())
        return e;
    if (std::string e =
            resolve_.build("resolve", shaders::kFullscreenVertex, shaders::kResolveFragment);
        !e.empty())
        return e;
    if (std::string e = overlay2D_.init(); !e.empty()) return e;
    const GlProgram& w = world_;
    // Looked up once, because these are set for every camera or material; the programs used less
    // often look theirs up when they draw.
    u_ = {.viewProjection = w.uniform("uViewProjection"),
          .shadowMatrix = w.uniform("uShadowMatrix"),
          .textureScale = w.uniform("uTextureScale"),
          .color = w.uniform("uColor"),
          .emission = w.uniform("uEmission"),
          .rim = w.uniform("uRim"),
          .texture = w.uniform("uTexture"),
          .shadowMap = w.uniform("uShadowMap"),
          .lit = w.uniform("uLit"),
          .shadows = w.uniform("uShadows"),
          .shadowTexel = w.uniform("uShadowTexel"),
          .sunDirection = w.uniform("uSunDirection"),
          .sunColor = w.uniform("uSunColor"),
          .ambientSky = w.uniform("uAmbientSky"),
          .ambientGround = w.uniform("uAmbientGround"),
          .lightCount = w.uniform("uLightCount"),
          .lightPosition = w.uniform("uLightPosition"),
          .lightColor = w.uniform("uLightColor"),
          .lightDirection = w.uniform("uLightDirection"),
          .eye = w.uniform("uEye"),
          .fog = w.uniform("uFog"),
          .fogColor = w.uniform("uFogColor"),
          .fogRange = w.uniform("uFogRange")};
    glGenBuffers(1, &instanceBuffer_);
    // A core context refuses to draw without a vertex array, even when the vertices need no
    // attributes, as in the sky and the resolve.
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &particleVao_);
    glGenBuffers(1, &particleVertices_);
    glGenBuffers(1, &particleIndices_);
    glBindVertexArray(particleVao_);
    glBindBuffer(GL_ARRAY_BUFFER, particleVertices_);
    GpuCache::setVertexLayout();
    // Recorded in particleVao_, so drawParticles can refill the index buffer after binding just
    // the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, particleIndices_);
    glBindVertexArray(0);
    // Front faces are clockwise, which is what the culling in applyMaterial and shadowPass relies
    // on.
    glFrontFace(GL_CW);
    // Less-or-equal lets the sky pass at the far plane, where its depth equals the cleared value
    // of 1.
    glDepthFunc(GL_LEQUAL);
    return {};
}

// Replaces all batches at once. The result is kept between frames, so this has to run again when
// static renderers change.
void GlFrame::rebuildStatic(const std::vector<MeshRenderer*>& staticRenderers) {
    batches_ = mergeStatic(staticRenderers);
}

RenderStats GlFrame::draw(const Renderer::Lists& lists, const RenderSettings& settings,
                          const QualityLevel& quality, int width, int height) {
    stats_ = {};
    gpu_.nextFrame();
    gpu_.setTrilinear(quality.trilinear);
    if (++frameNumber_ % kCollectEvery == 0) gpu_.collect();
    // Copied so that sorting and dropping cameras leaves the renderer's own list alone.
    cameras_.assign(lists.cameras.begin(), lists.cameras.end());
    // Stable, so cameras of equal depth keep their list order and do not swap places between
    // frames.
    std::stable_sort(cameras_.begin(), cameras_.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Looked for before hidden cameras are dropped, so a correction on a dropped camera still
    // applies to the frame.
    const ColorCorrection* cc = activeCorrection(cameras_);
    dropHiddenCameras();
    // Truncated, but at least one pixel: 1920 at a scale of 0.5 gives 960. The height must not be
    // zero because the aspect ratio divides by it.
    int sceneW = std::max(1, int(float(width) * quality.resolutionScale));
    int sceneH = std::max(1, int(float(height) * quality.resolutionScale));
    // Cleared each frame, so that without a shadow pass the cameras do not use the last frame's
    // map.
    shadowsOn_ = false;
    instanceOrphanDue_ = true;
    if (!cameras_.empty()) {
        // Lights are chosen once, from the position of the lowest camera left, and shared by all
        // cameras of the frame. This comes before the shadow pass, which needs the sun.
        findLights(lists, cameras_.front()->transform().position(), quality.pointLights);
        if (quality.shadowMapSize > 0 && lights_.sun && lights_.sun->shadows)
            shadowPass(lists, *cameras_.front(), quality);
    }
    // At full resolution without colour correction the cameras draw straight to the
    // screen; otherwise into the scene picture, which the resolve scales and corrects.
    bool direct = sceneW == width && sceneH == height && !cc;
    // Bound after the shadow pass, which draws into a target of its own.
    if (direct) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
    } else {
        targets_.bindScene(sceneW, sceneH);
    }
    glClearColor(0, 0, 0, 1);
    // glClear obeys the depth mask, so depth writes must be on for the depth buffer to be cleared.
    // The clear also gives the 2D layers a black ground when there is no camera.
    glDepthMask(GL_TRUE);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    for (Camera* camera : cameras_)
        cameraPass(lists, *camera, settings, quality, float(sceneW) / float(sceneH));
    if (!direct) resolve(cc, width, height);
    // After the resolve, so 2D layers and overlays are neither scaled nor colour corrected. Both
    // paths above leave the window's framebuffer bound at full size.
    drawScreenLayers(lists, width, height);
    return stats_;
}

void GlFrame::drawScreenLayers(const Renderer::Lists& lists, int width, int height) {
    for (const Renderer::Lists::Layer& layer : lists.layers2D) {
        // One list serves all layers in turn, so it must be emptied before the next layer fills
        // it.
        list2D_.clear();
        layer.layer->build2D(list2D_, width, height);
        stats_.drawCalls += overlay2D_.draw(list2D_, gpu_, width, height);
    }
    overlays_.assign(lists.overlays.begin(), lists.overlays.end());
    std::stable_sort(
        overlays_.begin(), overlays_.end(),
        [](const ScreenOverlay* a, const ScreenOverlay* b) { return a->order < b->order; });
    // A fully transparent overlay would change nothing, so it costs no draw.
    for (const ScreenOverlay* overlay : overlays_)
        if (overlay->color.a > 0)
            stats_.drawCalls += overlay2D_.drawOverlay(*overlay, gpu_, width, height);
}

// Copies the scene picture to the window with one triangle that covers it. Without a correction, a
// saturation of 1 and a white tint stand in, so the same program also serves plain scaling.
void GlFrame::resolve(const ColorCorrection* cc, int width, int height) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    resolve_.use();
    glUniform1f(resolve_.uniform("uSaturation"), cc ? cc->saturation : 1.0f);
    setColor3(resolve_.uniform("uTint"), cc ? cc->tint : Color::white());
    glUniform1i(resolve_.uniform("uScene"), 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, targets_.sceneTexture());
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
}

// A camera that clears to the sky or a colour covers every pixel (its world, then the sky
// or the colour behind it), so whatever the cameras below it drew is never seen.
void GlFrame::dropHiddenCameras() {
    auto coversAll = [](const Camera* c) {
        return c->clearFlags == Camera::Clear::Sky || c->clearFlags == Camera::Clear::SolidColor;
    };
    // Searches from the top down. base() points one past the camera found, so std::prev gives that
    // camera itself, and the erase keeps it: with Sky, Nothing, SolidColor, Nothing, the last two
    // remain.
    auto lastCovering = std::find_if(cameras_.rbegin(), cameras_.rend(), coversAll);
    if (lastCovering != cameras_.rend())
        cameras_.erase(cameras_.begin(), std::prev(lastCovering.base()));
}

// The first enabled correction in depth order wins; others are ignored.
const ColorCorrection* GlFrame::activeCorrection(const std::vector<Camera*>& cameras) const {
    for (const Camera* c : cameras)
        if (auto* cc = c->object().getComponent<ColorCorrection>(); cc && cc->enabled()) return cc;
    return nullptr;
}

// Takes the first directional light as the sun, whatever its intensity, and keeps up to `limit` of
// the other lights, leaving out those without intensity.
void GlFrame::findLights(const Renderer::Lists& lists, const Vec3& eye, int limit) {
    lights_.sun = nullptr;
    lights_.local.clear();
    for (const Light* l : lists.lights) {
        if (l->type == Light::Type::Directional) {
            if (!lights_.sun) lights_.sun = l;
        } else if (l->intensity > 0) {
            lights_.local.push_back(l);
        }
    }
    // Distance from the eye to the edge of the light's range, negative inside it. A light 20 away
    // with range 15 scores 5 and so goes before one 8 away with range 2, which scores 6.
    auto reach = [&](const Light* l) {
        return glm::length(l->transform().position() - eye) - l->range;
    };
    std::sort(lights_.local.begin(), lights_.local.end(),
              [&](const Light* a, const Light* b) { return reach(a) < reach(b); });
    if (int(lights_.local.size()) > limit) lights_.local.resize(size_t(limit));
}

// Renders depth as seen from the sun for an area ahead of the focus camera, then leaves the
// matrix, texel size and flag that setFrameUniforms passes on. Needs a sun in lights_, which draw
// checks.
void GlFrame::shadowPass(const Renderer::Lists& lists, const Camera& focus, const QualityLevel& q) {
    const Transform& t = focus.transform();
    Vec3 sunForward = lights_.sun->transform().forward();
    // Larger maps cover more ground: 32 becomes 41.6 from 2048 texels up.
    float radius = kShadowRadius * (q.shadowMapSize >= 2048 ? 1.3f : 1.0f);
    // Moved forward by 0.6 of the radius, since what lies behind the camera matters less: with a
    // radius of 32, the centre is 19.2 ahead.
    Vec3 center = t.position() + t.forward() * (radius * 0.6f);
    // Snap the centre to shadow-map texels so that the shadows do not crawl as the view moves.
    float texel = 2.0f * radius / float(q.shadowMapSize);
    // lookAt breaks down when up is parallel to the view direction, as with a sun straight
    // overhead, so another axis takes over there.
    Vec3 up = std::abs(sunForward.y) > 0.99f ? math::kForward : math::kUp;
    Mat4 view = glm::lookAt(center - sunForward * 150.0f, center, up);
    Vec4 snapped = view * Vec4(center, 1.0f);
    Vec3 shift{std::fmod(snapped.x, texel), std::fmod(snapped.y, texel), 0};
    view = glm::translate(Mat4(1.0f), -shift) * view;
    // The eye stands 150 before the centre, so planes at 1 and 300 take in casters up to 149
    // towards the sun and ground up to 150 beyond.
    Mat4 projection = glm::ortho(-radius, radius, -radius, radius, 1.0f, 300.0f);
    Mat4 viewProjection = projection * view;
    // Uses the sun's matrix, but the camera's position, layer mask and draw distance.
    queue_.build({viewProjection, t.position(), focus.cullingMask, q.drawDistance, true},
                 lists.renderers, batches_);
    targets_.bindShadow(q.shadowMapSize);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    // Back faces only: the lit front faces then never shadow themselves.
    glEnable(GL_CULL_FACE);
    glCullFace(GL_FRONT);
    depth_.use();
    glUniformMatrix4fv(depth_.uniform("uViewProjection"), 1, GL_FALSE, &viewProjection[0][0]);
    // The depth program shares the world's vertex shader and so has this uniform too; no material
    // sets it in this pass.
    glUniform2f(depth_.uniform("uTextureScale"), 1, 1);
    uploadInstances(queue_.instances());
    // The settings are a placeholder: a depth-only run applies no material and does not read them.
    drawRuns(queue_.opaque(), RenderSettings{}, true);
    // Back to culling back faces, because applyMaterial switches culling on or off but does not
    // choose the side.
    glCullFace(GL_BACK);
    // Maps clip space from -1..1 to the 0..1 of texture coordinates and depth: -1 becomes 0, 0
    // becomes 0.5 and 1 stays 1.
    const Mat4 bias = glm::translate(Mat4(1.0f), Vec3(0.5f)) * glm::scale(Mat4(1.0f), Vec3(0.5f));
    shadowMatrix_ = bias * viewProjection;
    shadowTexel_ = 1.0f / float(q.shadowMapSize);
    shadowsOn_ = true;
}

// Draws the opaque world, then the sky, then blended runs and particles, so that see-through
// things blend over a finished background.
void GlFrame::cameraPass(const Renderer::Lists& lists, const Camera& camera,
                         const RenderSettings& settings, const QualityLevel& quality,
                         float aspect) {
    Mat4 view = camera.viewMatrix();
    Mat4 viewProjection = camera.projectionMatrix(aspect) * view;
    Vec3 eye = camera.transform().position();
    clear(camera);
    queue_.build({viewProjection, eye, camera.cullingMask, quality.drawDistance, false},
                 lists.renderers, batches_);
    stats_.visibleRenderers += queue_.visibleCount();
    // Must follow the build and precede the runs, whose firstInstance counts from the start of
    // this upload.
    uploadInstances(queue_.instances());
    world_.use();
    // Needs world_ in use, as glUniform calls go to the current program.
    setFrameUniforms(settings, viewProjection, eye);
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    drawRuns(queue_.opaque(), settings, false);
    if (camera.clearFlags == Camera::Clear::Sky) drawSky(settings, viewProjection);
    glEnable(GL_BLEND);
    // Blended surfaces are still tested against the opaque depth, but write none, so they do not
    // hide one another.
    glDepthMask(GL_FALSE);
    drawRuns(queue_.blended(), settings, false);
    drawParticles(lists, camera, settings, view);
    // Restored for the next camera, whose opaque runs and clear need depth writes.
    glDepthMask(GL_TRUE);
}

// Clear::Nothing keeps colour and depth, so such a camera's world is tested against what lower
// cameras drew.
void GlFrame::clear(const Camera& camera) {
    if (camera.clearFlags == Camera::Clear::Nothing) return;
    glDepthMask(GL_TRUE);
    if (camera.clearFlags == Camera::Clear::SolidColor) {
        const Color& c = camera.backgroundColor;
        glClearColor(c.r, c.g, c.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else {
        glClear(GL_DEPTH_BUFFER_BIT);  // the sky, if any, comes after the opaque world
    }
}

void GlFrame::drawSky(const RenderSettings& settings, const Mat4& viewProjection) {
    // Drawn after the opaque world at the far plane, so only uncovered pixels pay for it.
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    sky_.use();
    // Takes points on the screen back into the world, from which a view direction can be found.
    Mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(sky_.uniform("uInverseViewProjection"), 1, GL_FALSE, &inverse[0][0]);
    setColor3(sky_.uniform("uTop"), settings.skyTop);
    // With fog on, the horizon takes the fog's colour, so that distant fogged geometry runs into
    // the sky without a seam.
    setColor3(sky_.uniform("uHorizon"), settings.fog ? settings.fogColor : settings.skyHorizon);
    setColor3(sky_.uniform("uGround"), settings.ambientGround);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    glDepthMask(GL_TRUE);
    // The blended runs come next and set uniforms of the world program, which keeps the values it
    // was given earlier.
    world_.use();
}

void GlFrame::setFrameUniforms(const RenderSettings& s, const Mat4& viewProjection,
                               const Vec3& eye) {
    glUniformMatrix4fv(u_.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniformMatrix4fv(u_.shadowMatrix, 1, GL_FALSE, &shadowMatrix_[0][0]);
    glUniform1i(u_.texture, 0);
    glUniform1i(u_.shadowMap, 1);
    glUniform1i(u_.shadows, shadowsOn_);
    glActiveTexture(GL_TEXTURE1);
    // Unit 1 holds the shadow map, while material textures use unit 0; without shadows the unit is
    // emptied.
    glBindTexture(GL_TEXTURE_2D, shadowsOn_ ? targets_.shadowTexture() : 0);
    glUniform1f(u_.shadowTexel, shadowTexel_);
    const Light* sun = lights_.sun;
    // The light's forward points away from the sun, so it is turned round. Without a sun the
    // direction is straight up and the colour black.
    Vec3 toSun = sun ? -sun->transform().forward() : Vec3(0, 1, 0);
    glUniform3f(u_.sunDirection, toSun.x, toSun.y, toSun.z);
    setColor3(u_.sunColor, sun ? sun->color : Color::black(), sun ? sun->intensity : 0.0f);
    setColor3(u_.ambientSky, s.ambientSky);
    setColor3(u_.ambientGround, s.ambientGround);
    Vec4 position[kMaxLocalLights], color[kMaxLocalLights], direction[kMaxLocalLights];
    int count = int(lights_.local.size());
    for (int i = 0; i < count; ++i) {
        const Light& l = *lights_.local[size_t(i)];
        position[i] = Vec4(l.transform().position(), std::max(l.range, 0.01f));
        color[i] = Vec4(l.color.r, l.color.g, l.color.b, 1) * l.intensity;
        // A spot's full angle is halved and kept as a cosine: 60 degrees gives cos 30, about
        // 0.866. Other lights get -2, which lies below every cosine, so no direction falls
        // outside.
        float cutoff = l.type == Light::Type::Spot
                           ? std::cos(math::radians(std::clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f))
                           : -2.0f;
        direction[i] = Vec4(l.transform().forward(), cutoff);
    }
    glUniform1i(u_.lightCount, count);
    if (count > 0) {
        glUniform4fv(u_.lightPosition, count, &position[0][0]);
        glUniform4fv(u_.lightColor, count, &color[0][0]);
        glUniform4fv(u_.lightDirection, count, &direction[0][0]);
    }
    glUniform3f(u_.eye, eye.x, eye.y, eye.z);
    glUniform1i(u_.fog, s.fog);
    // Keeps the end beyond the start, so the fog range is not zero or negative: a start of 25 with
    // an end of 10 gives 25.01.
    glUniform2f(u_.fogRange, s.fogStart, std::max(s.fogEnd, s.fogStart + 0.01f));
}

// The passes of a frame append their instances to the one buffer, orphaned once a frame
// (or when it must grow): the rasterizer then allocates fresh storage once a frame, not at
// every pass.
void GlFrame::uploadInstances(const std::vector<InstanceData>& instances) {
    size_t bytes = instances.size() * sizeof(InstanceData);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // Growth at least doubles: with 1000 bytes of capacity and 800 used, a pass of 400 gives 2000
    // and starts again at 0. Draws already issued keep the old storage, so they are not disturbed.
    if (instanceUsed_ + bytes > instanceCapacity_) {
        instanceCapacity_ = std::max(instanceUsed_ + bytes, instanceCapacity_ * 2);
        instanceOrphanDue_ = true;
    }
    if (instanceOrphanDue_) {
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(instanceCapacity_), nullptr, GL_STREAM_DRAW);
        instanceUsed_ = 0;
        instanceOrphanDue_ = false;
    }
    // drawRuns adds this to its offsets, so it finds the instances of the latest upload and no
    // earlier ones.
    instanceBase_ = instanceUsed_;
    if (bytes)
        glBufferSubData(GL_ARRAY_BUFFER, GLintptr(instanceBase_), GLsizeiptr(bytes),
                        instances.data());
    instanceUsed_ += bytes;
}

// Sets the uniforms, texture, culling and blend function of one material. The world program must
// be in use; whether blending is on at all is up to the pass.
void GlFrame::applyMaterial(const Material& m, const RenderSettings& s) {
    Color c{m.color.r * m.tint.r, m.color.g * m.tint.g, m.color.b * m.tint.b, m.color.a * m.tint.a};
    glUniform4f(u_.color, c.r, c.g, c.b, c.a);
    setColor3(u_.emission, m.emission);
    setColor3(u_.rim, m.rim);
    glUniform2f(u_.textureScale, m.textureScale.x, m.textureScale.y);
    glUniform1i(u_.lit, m.lit);
    // Added light fades to nothing in the fog; everything else to the fog's colour.
    setColor3(u_.fogColor, m.blend == BlendMode::Additive ? Color::black() : s.fogColor);
    gpu_.bindTexture(m.texture.get(), true);
    // Set both ways, since the previous material or the sky may have left culling in either state.
    if (m.doubleSided) {
        glDisable(GL_CULL_FACE);
    } else {
        glEnable(GL_CULL_FACE);
    }
    if (m.blend == BlendMode::Additive)
        glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
}

void GlFrame::drawRuns(const std::vector<DrawRun>& runs, const RenderSettings& settings,
                       bool depthOnly) {
    const Material* current = nullptr;
    for (const DrawRun& run : runs) {
        // Neighbouring runs of one material skip the repeated setup. In the depth pass no material
        // is applied, so the front-face culling chosen there holds for all runs.
        if (!depthOnly && run.material != current) {
            applyMaterial(*run.material, settings);
            current = run.material;
        }
        const GpuCache::GpuMesh& mesh = gpu_.bindMesh(*run.mesh);
        if (mesh.indexCount == 0) continue;
        // Drawing from a base instance is not part of GL 3.3, so the instance attributes are
        // pointed at the run's first instance instead.
        GpuCache::setInstanceLayout(instanceBuffer_,
                                    instanceBase_ + run.firstInstance * sizeof(InstanceData));
        glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_INT, nullptr,
                                GLsizei(run.instanceCount));
        ++stats_.drawCalls;
        // A mesh of 36 indices drawn 10 times counts as 120 triangles. Shadow runs are counted as
        // well.
        stats_.triangles += (long long)(mesh.indexCount / 3) * run.instanceCount;
    }
}

void GlFrame::drawParticles(const Renderer::Lists& lists, const Camera& camera,
                            const RenderSettings& settings, const Mat4& view) {
    // Billboards face the camera: its right and up axes in world space.
    Vec3 right{view[0][0], view[1][0], view[2][0]};
    Vec3 up{view[0][1], view[1][1], view[2][1]};
    particleScratch_.clear();
    spans_.clear();
    // Systems of one material (a level's fires, its smoke) are laid out side by side and
    // drawn as one; the materials keep the order in which they first come.
    drawnSystems_.clear();
    for (const ParticleSystem* ps : lists.particles) {
        if (!ps->material || ps->particleCount() == 0 || !camera.layerVisible(ps->object().layer()))
            continue;
        // Searching backwards finds the last system of the material, and base() is the place just
        // after it: systems with materials A, B, A end up as A, A, B.
        auto sameMaterial = std::find_if(
            drawnSystems_.rbegin(), drawnSystems_.rend(),
            [&](const ParticleSystem* drawn) { return drawn->material == ps->material; });
        drawnSystems_.insert(
            sameMaterial == drawnSystems_.rend() ? drawnSystems_.end() : sameMaterial.base(), ps);
    }
    for (const ParticleSystem* ps : drawnSystems_) {
        // World-space particles already hold world positions; the others follow their object.
        Mat4 pose = ps->worldSpace ? Mat4(1.0f) : ps->transform().localToWorld();
        // Grouping put equal materials next to each other, so comparing with the last span is
        // enough to join them.
        if (!spans_.empty() && spans_.back().system->material == ps->material)
            spans_.back().quads += uint32_t(ps->particleCount());
        else
            spans_.push_back(
                {ps, uint32_t(particleScratch_.size() / 4), uint32_t(ps->particleCount())});
        for (int i = 0; i < ps->particleCount(); ++i) {
            const ParticleSystem::Particle& p = ps->particles()[i];
            // Goes from 0 at birth to 1 at the end of life and drives both colour and size.
            float t = p.age / p.lifetime;
            Color c{math::lerp(ps->colorAtStart.r, ps->colorAtEnd.r, t),
                    math::lerp(ps->colorAtStart.g, ps->colorAtEnd.g, t),
                    math::lerp(ps->colorAtStart.b, ps->colorAtEnd.b, t),
                    math::lerp(ps->colorAtStart.a, ps->colorAtEnd.a, t)};
            uint32_t packed = packColor(c);
            // sizeAtEnd is a factor on the particle's own size: size 1 with sizeAtEnd 0 has a half
            // width of 0.25 midway through its life.
            float half = 0.5f * p.size * math::lerp(1.0f, ps->sizeAtEnd, t);
            float cs = std::cos(p.spin) * half, sn = std::sin(p.spin) * half;
            // The camera's axes turned by the spin, each as long as half the quad, so the quad
            // rolls but stays facing the camera.
            Vec3 a = right * cs + up * sn, b = up * cs - right * sn;
            Vec3 center = Vec3(pose * Vec4(p.position, 1.0f));
            // Lower left, upper left, upper right, lower right before the spin, the order
            // kQuadPattern expects.
            Vec3 corners[4] = {center - a - b, center - a + b, center + a + b, center + a - b};
            const Vec2 uvs[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
            for (int k = 0; k < 4; ++k)
                particleScratch_.push_back(
                    {corners[k], -camera.transform().forward(), uvs[k], packed});
        }
    }
    if (spans_.empty()) return;
    size_t quads = particleScratch_.size() / 4;
    stats_.particles += int(quads);
    glBindVertexArray(particleVao_);
    // The indices are the same for any particles, so they are rewritten just when more quads are
    // needed. Quad 2 gets 8, 9, 10, 8, 10, 11.
    if (quads > particleQuadCapacity_) {
        particleQuadCapacity_ = std::max(quads, particleQuadCapacity_ * 2);
        std::vector<uint32_t> indices(particleQuadCapacity_ * 6);
        for (size_t q = 0; q < particleQuadCapacity_; ++q)
            for (int k = 0; k < 6; ++k)
                indices[q * 6 + size_t(k)] = uint32_t(q * 4) + kQuadPattern[k];
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint32_t)),
                     indices.data(), GL_STATIC_DRAW);
    }
    glBindBuffer(GL_ARRAY_BUFFER, particleVertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(particleScratch_.size() * sizeof(Vertex)),
                 particleScratch_.data(), GL_STREAM_DRAW);
    // Particle corners are already in world space, but the world shader expects instance data.
    // With the arrays off, it reads these constants instead: an identity matrix in 4 to 7 and
    // white in 8.
    for (GLuint i = 0; i < 4; ++i) {
        glDisableVertexAttribArray(4 + i);
        Vec4 column(0);
        column[int(i)] = 1;
        glVertexAttrib4f(4 + i, column.x, column.y, column.z, column.w);
    }
    glDisableVertexAttribArray(8);
    glVertexAttrib4f(8, 1, 1, 1, 1);
    for (const ParticleSpan& s : spans_) {
        applyMaterial(*s.system->material, settings);
        // After applyMaterial, which may have switched culling on.
        glDisable(GL_CULL_FACE);
        glDrawElements(GL_TRIANGLES, GLsizei(s.quads * 6), GL_UNSIGNED_INT,
                       offsetOf(size_t(s.firstQuad) * 6 * sizeof(uint32_t)));
        ++stats_.drawCalls;
        stats_.triangles += s.quads * 2;
    }
}

void GlFrame::readPixels(Image& out, int width, int height) const {
    out = Image(width, height);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Once the window has swapped, the back buffer's content is undefined, so the read belongs
    // between the draw and the swap.
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.rgba.data());
    // GL's rows run from the bottom: turned over in place, without a second copy of the frame.
    for (int y = 0; y < height / 2; ++y)
        std::swap_ranges(out.pixel(0, y), out.pixel(0, y) + size_t(width) * 4,
                         out.pixel(0, height - 1 - y));
    ++out.version;
}

}  // namespace velkrin
