/*
 * Converts between world space and pixels through the view and projection matrices, both rebuilt
 * on each call from the camera's transform and fields. Pixels count from the top left, so both
 * directions flip Y.
 */
#include "platform/render/Camera.h"

#include "platform/core/Engine.h"
#include "platform/render/Renderer.h"

namespace velkrin {

Camera* Camera::main(const Engine& engine) {
    if (auto* r = engine.findService<Renderer>()) return r->mainCamera();
    return nullptr;
}

Mat4 Camera::viewMatrix() const {
    // The world is left-handed with +Z forward; the GL view space looks down -Z, so the
    // view flips Z after the inverse of the camera's pose.
    return glm::scale(Mat4(1.0f), Vec3(1, 1, -1)) * object().transform().worldToLocal();
}

Mat4 Camera::projectionMatrix(float aspect) const {
    return glm::perspective(math::radians(fieldOfView), aspect, nearClip, farClip);
}

Vec3 Camera::worldToScreenPoint(const Vec3& world, int w, int h) const {
    float aspect = h > 0 ? float(w) / float(h) : 1.0f;
    Vec4 clip = projectionMatrix(aspect) * viewMatrix() * Vec4(world, 1.0f);
    // Measured in the camera's own space, where +Z is forward, so a point behind the camera gives
    // a negative value.
    float distance = object().transform().inverseTransformPoint(world).z;
    // A point in the camera's plane has w near 0 and no place on the screen; dividing would blow
    // up.
    if (std::abs(clip.w) < 1e-6f) return {0, 0, distance};
    Vec3 ndc = Vec3(clip) / clip.w;
    // On an 800 by 600 screen, ndc (0,0) lands at (400,300) and ndc (-1,1) at (0,0).
    return {(ndc.x * 0.5f + 0.5f) * float(w), (0.5f - ndc.y * 0.5f) * float(h), distance};
}

void Camera::screenPointToRay(const Vec2& pixel, int w, int h, Vec3& origin,
                              Vec3& direction) const {
    float aspect = h > 0 ? float(w) / float(h) : 1.0f;
    Mat4 inverse = glm::inverse(projectionMatrix(aspect) * viewMatrix());
    float x = pixel.x / float(w) * 2.0f - 1.0f, y = 1.0f - pixel.y / float(h) * 2.0f;
    // Depths -1 and 1 are the near and far planes in GL clip space, so the ray starts on the near
    // plane, not at the camera.
    Vec4 nearPoint = inverse * Vec4(x, y, -1, 1), farPoint = inverse * Vec4(x, y, 1, 1);
    origin = Vec3(nearPoint) / nearPoint.w;
    direction = glm::normalize(Vec3(farPoint) / farPoint.w - origin);
}

void Camera::setLayerVisible(int layer, bool visible) {
    uint32_t bit = 1u << layer;
    cullingMask = visible ? (cullingMask | bit) : (cullingMask & ~bit);
}

}  // namespace velkrin
