/*
 * Builds five GLSL programs from one shared vertex shader and chooses among them by a batch's
 * state. Variant joins the common fragment inputs to a body, Programs holds the results, and
 * StandardProgramFor picks one. Colours are premultiplied by alpha in the vertex shader; an
 * additive weight of 1 brings the output alpha of vColor to 0 while its colour stays.
 */
#include "engine/graphics/gl/StandardShader.h"

namespace velmora {
namespace {

// Outputs that a fragment shader does not read cost nothing.
constexpr const char* kVertexShader = R"(
out vec2 vUv;
out vec4 vColor;
out vec4 vShape;
out vec4 vOverlay;
void main() {
    gl_Position = _ViewProjection * vec4(aPosition, 1.0);
    vUv = aUv;
    vColor = vec4(aColor.rgb, 1.0 - aAdditive) * aColor.a;
    vShape = aShape;
    vOverlay = vec4(aOverlay.rgb * aColor.a, 1.0) * aOverlay.a;
})";

// The bias picks the sharper of two mipmap levels a little longer.
constexpr const char* kFragmentInputs = R"(
uniform sampler2D _MainTex;
in vec2 vUv;
in vec4 vColor;
in vec4 vShape;
in vec4 vOverlay;
vec4 mainTexel() { return texture(_MainTex, vUv, -0.3); }
)";

constexpr const char* kPlain = R"(
void main() { outColor = mainTexel() * vColor; })";

// Drawn through a sampler without mipmaps, where the bias would only cost time.
constexpr const char* kSoft = R"(
void main() { outColor = texture(_MainTex, vUv) * vColor; })";

// The overlay colour arrives already multiplied by its own alpha and the vertex alpha, so only the
// texel's alpha is still applied here. At an overlay alpha of 1 the colour is replaced completely,
// while the output alpha stays as it was.
constexpr const char* kEffects = R"(
void main() {
    vec4 texel = mainTexel();
    texel.rgb = mix(texel.rgb, vec3(dot(texel.rgb, vec3(0.299, 0.587, 0.114))), vShape.w);
    outColor = texel * vColor;
    outColor.rgb = outColor.rgb * (1.0 - vOverlay.a) + vOverlay.rgb * texel.a;
})";

constexpr const char* kDistanceField = R"(
void main() {
    float inside = texture(_MainTex, vUv).r - vShape.x;
    float pixel = max(length(vec2(dFdx(inside), dFdy(inside))), 0.001);
    float shape = clamp((inside + vShape.y) / (pixel + 2.0 * vShape.z) + 0.5, 0.0, 1.0);
    float face = vShape.y > 0.0 ? clamp(inside / pixel + 0.5, 0.0, 1.0) : 1.0;
    outColor = mix(vec4(vOverlay.rgb, vOverlay.a * vColor.a), vColor, face) * shape;
})";

// A discarded fragment leaves the stencil untouched, so the mask follows the picture's outline and
// not its quad.
constexpr const char* kMask = R"(
void main() {
    if (mainTexel().a < 0.5) discard;
    outColor = vec4(1.0);
})";

ShaderProgram Variant(const char* body) {
    return ShaderProgram(kVertexShader, Concat(kFragmentInputs, body));
}

struct Programs {
    ShaderProgram plain = Variant(kPlain);
    ShaderProgram effects = Variant(kEffects);
    ShaderProgram distanceField = Variant(kDistanceField);
    ShaderProgram mask = Variant(kMask);
    ShaderProgram soft = Variant(kSoft);
};

Global<Programs> programs;

} // namespace

// The order of the tests matters: a distance-field batch that also has effects gets the
// distance-field program, and soft counts only when no earlier test matched.
ShaderProgram& StandardProgramFor(const DrawList::Batch& batch) {
    if (batch.state.stencil != DrawList::Stencil::Test) {
        return programs->mask;
    }
    if (batch.state.distanceField) {
        return programs->distanceField;
    }
    if (batch.hasEffects) {
        return programs->effects;
    }
    return batch.state.soft ? programs->soft : programs->plain;
}

} // namespace velmora
