/*
 * GLSL sources for the world, depth, sky, resolve and 2D drawing, kept as strings to be compiled
 * at run time. Each pair of stages is joined by the names of its varyings, and the host side finds
 * uniforms by name, so a rename has to be made in both places. Attribute locations are fixed
 * numbers that the vertex layouts must repeat.
 */
#include "platform/render/gl/Shaders.h"

namespace velkrin::shaders {

// Locations 0 to 3 advance per vertex and 4 to 8 per instance, as GpuCache sets them up. vNormal
// isn't unit length when the model scales; the fragment stage normalizes it. vShadow is passed on
// undivided, and the division by w happens per fragment.
const char* const kWorldVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in vec4 iModel0;
layout(location = 5) in vec4 iModel1;
layout(location = 6) in vec4 iModel2;
layout(location = 7) in vec4 iModel3;
layout(location = 8) in vec4 iTint;
uniform mat4 uViewProjection;
uniform mat4 uShadowMatrix;
uniform vec2 uTextureScale;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
out vec4 vShadow;
void main() {
    mat4 model = mat4(iModel0, iModel1, iModel2, iModel3);
    vec4 world = model * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = mat3(model) * aNormal;
    vUv = aUv * uTextureScale;
    vColor = aColor * iTint;
    vShadow = uShadowMatrix * world;
    gl_Position = uViewProjection * world;
}
)";

const char* const kWorldFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
in vec4 vShadow;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform vec3 uRim;
uniform sampler2D uTexture;
uniform sampler2DShadow uShadowMap;
uniform bool uLit;
uniform bool uShadows;
uniform float uShadowTexel;
uniform vec3 uSunDirection;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform int uLightCount;
uniform vec4 uLightPosition[4];
uniform vec4 uLightColor[4];
uniform vec4 uLightDirection[4];
uniform vec3 uEye;
uniform bool uFog;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
out vec4 fragColor;

float sunShadow(vec3 n) {
    if (!uShadows) return 1.0;
    vec3 p = vShadow.xyz / vShadow.w;
    if (p.z >= 1.0 || any(lessThan(p.xy, vec2(0.0))) || any(greaterThan(p.xy, vec2(1.0))))
        return 1.0;
    float bias = 0.0002 + 0.0006 * (1.0 - max(dot(n, uSunDirection), 0.0));
    float lit = 0.0;
    for (int i = 0; i < 4; ++i) {
        vec2 offset = (vec2(i & 1, i >> 1) - 0.5) * uShadowTexel;
        lit += texture(uShadowMap, vec3(p.xy + offset, p.z - bias));
    }
    return lit * 0.25;
}

vec3 localLights(vec3 n) {
    vec3 sum = vec3(0.0);
    for (int i = 0; i < uLightCount; ++i) {
        vec3 toLight = uLightPosition[i].xyz - vWorld;
        float d = length(toLight);
        if (d >= uLightPosition[i].w) continue;
        vec3 l = toLight / max(d, 1e-4);
        float falloff = clamp(1.0 - d / uLightPosition[i].w, 0.0, 1.0);
        float cone = 1.0;
        if (uLightDirection[i].w > -1.5) {
            float c = dot(-l, uLightDirection[i].xyz);
            cone = smoothstep(uLightDirection[i].w, mix(uLightDirection[i].w, 1.0, 0.3), c);
        }
        sum += uLightColor[i].rgb * max(dot(n, l), 0.0) * falloff * falloff * cone;
    }
    return sum;
}

void main() {
    vec4 base = uColor * vColor * texture(uTexture, vUv);
    vec3 color = base.rgb;
    if (uLit) {
        vec3 n = normalize(gl_FrontFacing ? vNormal : -vNormal);
        vec3 ambient = mix(uAmbientGround, uAmbientSky, n.y * 0.5 + 0.5);
        vec3 sun = uSunColor * max(dot(n, uSunDirection), 0.0) * sunShadow(n);
        color *= ambient + sun + localLights(n);
        float facing = clamp(dot(n, normalize(uEye - vWorld)), 0.0, 1.0);
        color += uRim * pow(1.0 - facing, 1.5);
    }
    color += uEmission;
    if (uFog) {
        float f = clamp((length(vWorld - uEye) - uFogRange.x) / (uFogRange.y - uFogRange.x),
                        0.0, 1.0);
        color = mix(color, uFogColor, f);
    }
    fragColor = vec4(color, base.a);
}
)";

// Depth is written from the vertex position without any help from this stage, so main() has
// nothing to do.
const char* const kDepthFragment = R"(#version 330 core
void main() {}
)";

// Draws one triangle from three vertex numbers, with no buffers. Numbers 0, 1 and 2 give p =
// (0,0), (2,0) and (0,2), so corners (-1,-1), (3,-1) and (-1,3), which cover the screen with vUv
// running 0 to 1 across it. Depth lands on the far plane, which a strict less-than test against a
// cleared depth of 1 would reject.
const char* const kFullscreenVertex = R"(#version 330 core
out vec2 vUv;
void main() {
    vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
    vUv = p;
    gl_Position = vec4(p * 2.0 - 1.0, 1.0, 1.0);
}
)";

// Subtracting the unprojected near point from the far one gives the view ray, and the camera's
// position cancels out. The 0.6 power brings the top colour in early: at dir.y = 0.25 it already
// has about 0.44. Below the horizon the ground colour is complete at dir.y = -0.25.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vUv;
uniform mat4 uInverseViewProjection;
uniform vec3 uTop;
uniform vec3 uHorizon;
uniform vec3 uGround;
out vec4 fragColor;
void main() {
    vec4 farPoint = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
    vec4 nearPoint = uInverseViewProjection * vec4(vUv * 2.0 - 1.0, -1.0, 1.0);
    vec3 dir = normalize(farPoint.xyz / farPoint.w - nearPoint.xyz / nearPoint.w);
    vec3 sky = mix(uHorizon, uTop, pow(clamp(dir.y, 0.0, 1.0), 0.6));
    fragColor = vec4(dir.y >= 0.0 ? sky : mix(uHorizon, uGround, clamp(-dir.y * 4.0, 0.0, 1.0)),
                     1.0);
}
)";

// The grey weights add up to 1, so greys pass through unchanged at any saturation. Saturation 1
// keeps the colour, 0 leaves grey and more than 1 strengthens it; the tint multiplies afterwards.
const char* const kResolveFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform float uSaturation;
uniform vec3 uTint;
out vec4 fragColor;
void main() {
    vec3 c = texture(uScene, vUv).rgb;
    float grey = dot(c, vec3(0.299, 0.587, 0.114));
    fragColor = vec4(mix(vec3(grey), c, uSaturation) * uTint, 1.0);
}
)";

// Positions are in pixels from the top left with y down, hence the flipped y. On an 800 by 600
// screen, (400, 150) becomes (0, 0.5).
const char* const k2DVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition.x / uScreen.x * 2.0 - 1.0, 1.0 - aPosition.y / uScreen.y * 2.0,
                       0.0, 1.0);
}
)";

// A coverage picture reads as white with its coverage in alpha, so it takes on the vertex colour
// here without a shader of its own.
const char* const k2DFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 fragColor;
void main() { fragColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace velkrin::shaders
