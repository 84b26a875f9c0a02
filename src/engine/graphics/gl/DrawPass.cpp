/*
 * Turns draw lists into OpenGL calls confined to one rectangle of the bound framebuffer. Drawing a
 * list sets the uniforms its batches share, prepares their textures, uploads the list's geometry
 * once and then takes the batches in order. A batch that reaches some pixel gets its program,
 * uniforms, depth, stencil, blending, culling and scissor, then one call. GL state outlasts a
 * batch, so each one sets these afresh; the viewport and depth comparison are set only on
 * construction.
 */
#include "engine/graphics/gl/DrawPass.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/GeometryBuffers.h"
#include "engine/graphics/gl/GpuHandle.h"
#include "engine/graphics/gl/ShaderProgram.h"
#include "engine/graphics/gl/StandardShader.h"
#include "engine/scene/Transform.h"

#include <epoxy/gl.h>

namespace velmora {
namespace {

constexpr Rect kWhole{0, 0, 1, 1};
constexpr GLuint kAllStencilBits = 0xff;

Global<GeometryBuffers> streamed;

// Samples the full-size level alone, for soft batches. A software rasteriser then works out no level of detail for
// each block of pixels.
struct SoftSampler {
    GpuHandle handle{GpuHandle::Kind::Sampler};
    unsigned Name() {
        if (handle.Create()) {
            glSamplerParameteri(handle.Name(), GL_TEXTURE_MIN_FILTER, GL_LINEAR);
            glSamplerParameteri(handle.Name(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
            glSamplerParameteri(handle.Name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
            glSamplerParameteri(handle.Name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        }
        return handle.Name();
    }
};
Global<SoftSampler> softSampler;

void Switch(GLenum capability, bool on) {
    if (on) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

Rect ToWholePixels(const Rect& area) {
    return Rect::FromMinMax(glm::round(area.Min()), glm::round(area.Max()));
}

void ApplyBlendAndCull(const DrawList::State& state) {
    // Batches that raise or lower the stencil only shape a mask, so they write no colour.
    const bool shown = state.stencil == DrawList::Stencil::Test;
    glColorMask(shown, shown, shown, shown);
    Switch(GL_BLEND, state.blend != BlendMode::Opaque);
    if (state.blend == BlendMode::Additive) {
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    } else if (state.blend == BlendMode::Multiply) {
        glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    } else {
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    }
    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);
}

GLenum StencilOperation(DrawList::Stencil stencil) {
    switch (stencil) {
    case DrawList::Stencil::Raise: return GL_INCR;
    case DrawList::Stencil::Lower: return GL_DECR;
    case DrawList::Stencil::Test: break;
    }
    return GL_KEEP;
}

} // namespace

DrawPass::DrawPass(const Rect& area, const std::optional<Rect>& limit)
    : _area(ToWholePixels(area)), _limit(limit ? std::optional(ToWholePixels(*limit)) : std::nullopt) {
    // Only the constructor sets the viewport, so finish drawing with one pass before constructing
    // the next.
    glViewport(RoundToInt(_area.x), RoundToInt(_area.y), RoundToInt(_area.width), RoundToInt(_area.height));
    // Equal depths pass, so geometry lying in the same plane covers what was drawn there earlier.
    glDepthFunc(GL_LEQUAL);
}

Rect DrawPass::PixelsWithin(const Rect& fraction) const {
    const Rect box = ToWholePixels(
        Rect::FromMinMax(_area.Min() + fraction.Min() * _area.Size(), _area.Min() + fraction.Max() * _area.Size()));
    return _limit ? box.Intersection(*_limit) : box;
}

void DrawPass::Scissor(const Rect& box) const {
    glEnable(GL_SCISSOR_TEST);
    glScissor(RoundToInt(box.x), RoundToInt(box.y), RoundToInt(box.width), RoundToInt(box.height));
}

// The result only decides whether a call is worth sending; the scissor uses the clip and limit
// alone. In an area 100 pixels wide from 0, a reach of 0.123 to 0.456 spans 12 to 46.
Rect DrawPass::PixelsReached(const DrawList::Batch& batch) const {
    const Rect clipped = PixelsWithin(batch.state.clip);
    // A material's shader may place its vertices elsewhere than the list does.
    if (batch.state.material) {
        return clipped;
    }
    // Outward to whole pixels: a pixel that the geometry only touches is still drawn to.
    const Rect reach = Rect::FromMinMax(glm::floor(_area.Min() + glm::clamp(batch.reachMin, 0.0f, 1.0f) * _area.Size()),
                                        glm::ceil(_area.Min() + glm::clamp(batch.reachMax, 0.0f, 1.0f) * _area.Size()));
    return clipped.Intersection(reach);
}

bool DrawPass::DrawsNothing() const {
    return _limit && (_limit->width <= 0 || _limit->height <= 0);
}

void DrawPass::ClearColor(Color color) {
    if (DrawsNothing()) {
        return;
    }
    Scissor(PixelsWithin(kWhole));
    // A mask batch may have left colour writes off, and glClear obeys the colour mask.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The blend factors expect colour already multiplied by alpha, so red at half opacity is
    // cleared as 0.5, 0, 0, 0.5.
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void DrawPass::ClearDepth() {
    if (DrawsNothing()) {
        return;
    }
    Scissor(PixelsWithin(kWhole));
    // glClear obeys the depth mask, which a blended batch leaves off.
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    _depthIsStale = false;
}

void DrawPass::ApplyDepthAndStencil(const DrawList::State& state) {
    const bool writesDepth = state.blend == BlendMode::Opaque;
    const bool usesStencil = state.maskDepth > 0 || state.stencil != DrawList::Stencil::Test;
    // A postponed clear happens here, before the first batch that writes depth or uses the
    // stencil. It must precede the state below, as it changes the depth mask.
    if (_depthIsStale && (writesDepth || usesStencil)) {
        ClearDepth();
    }
    // While the clear is still pending, old depths must not hide anything, so the test stays off.
    // An opaque batch needs it on even without asking for it, since GL writes no depth with the
    // test disabled.
    Switch(GL_DEPTH_TEST, !_depthIsStale && (writesDepth || state.depthTest));
    glDepthMask(writesDepth);
    Switch(GL_STENCIL_TEST, usesStencil);
    // Masks nest by count: raising at depth 0 turns 0 into 1, and a batch with depth 1 then draws
    // only there. Lowering at depth 1 turns it back to 0.
    glStencilFunc(GL_EQUAL, state.maskDepth, kAllStencilBits);
    glStencilOp(GL_KEEP, StencilOperation(state.stencil), StencilOperation(state.stencil));
}

void DrawPass::Draw(const DrawList& list) {
    if (list.Batches().empty()) {
        return;
    }
    _builtIns.SetMatrix("_ViewProjection", list.ViewProjection());
    _builtIns.SetFloat("_Time", Time::Now());
    if (const Camera* camera = list.GetCamera()) {
        _builtIns.SetVector("_CameraPosition", Vec4(camera->GetTransform()->Position(), 1));
    }
    // The pictures that the batches read are brought up to date together first, so that their first drawing makes
    // their mipmaps together. A picture that draws none of them again still shows them.
    Texture::Prepare(TexturesRead(list));
    if (DrawsNothing()) {
        // Counted as the picture holds them, and handed to the rasteriser not at all: it would keep every call's state
        // until something read the target.
        for (const DrawList::Batch& batch : list.Batches()) {
            Count(batch);
        }
        return;
    }
    streamed->Upload(list.Vertices(), list.Indices());
    for (const DrawList::Batch& batch : list.Batches()) {
        DrawBatch(batch);
    }
}

std::vector<Texture*> DrawPass::TexturesRead(const DrawList& list) {
    std::vector<Texture*> read;
    for (const DrawList::Batch& batch : list.Batches()) {
        // Earlier blocks win: the engine's values hide the batch's properties, which hide the
        // material's, which hide the globals.
        const PropertyBlock* blocks[] = {&_builtIns, batch.state.properties, batch.state.material, &Shader::Globals()};
        ProgramFor(batch, blocks).AddTexturesRead(blocks, read);
    }
    return read;
}

ShaderProgram& DrawPass::ProgramFor(const DrawList::Batch& batch, std::span<const PropertyBlock* const> blocks) {
    const DrawList::State& state = batch.state;
    _builtIns.SetTexture(ShaderProperty::kMainTex, state.texture);
    if (state.material) {
        _builtIns.SetMatrix("_ObjectToWorld", batch.toWorld);
        _builtIns.SetColor("_Tint", batch.tint);
        _builtIns.SetVector("_MainTexRect", Vec4(batch.uv.Min(), batch.uv.Size()));
    }
    return state.material ? state.material->shader->Program().VariantFor(blocks) : StandardProgramFor(batch);
}

void DrawPass::Count(const DrawList::Batch& batch) {
    ++_statistics.drawCalls;
    _statistics.triangles += static_cast<int>(batch.indexCount / 3);
}

void DrawPass::DrawBatch(const DrawList::Batch& batch) {
    Count(batch);
    // A call that reaches no pixel that is drawn draws nothing; sent all the same, its states would stay with the
    // rasteriser's scene, which a target that is not read again never lets go of.
    const Rect reached = PixelsReached(batch);
    if (reached.width <= 0 || reached.height <= 0) {
        return;
    }
    const DrawList::State& state = batch.state;
    const PropertyBlock* blocks[] = {&_builtIns, state.properties, state.material, &Shader::Globals()};
    ShaderProgram& program = ProgramFor(batch, blocks);
    if (!program.Use()) {
        return;
    }
    program.SetUniforms(blocks);
    // Unit 0 is the one that SetUniforms gives to the first sampler uniform. Binding sampler 0
    // restores the texture's own filtering.
    glBindSampler(0, state.soft ? softSampler->Name() : 0);

    ApplyDepthAndStencil(state);
    ApplyBlendAndCull(state);
    // Front faces wind clockwise. A mesh scaled by -1 along one axis has a negative determinant
    // and winds the other way; with InvertCulling on as well, the two cancel out.
    const bool mirrored = (batch.mesh && glm::determinant(batch.toWorld) < 0) != Graphics::InvertCulling();
    glFrontFace(mirrored ? GL_CCW : GL_CW);
    // Set after the depth state, since a clear inside ApplyDepthAndStencil widens the scissor to
    // the whole area.
    Scissor(PixelsWithin(state.clip));
    (batch.mesh ? batch.mesh->Buffers() : *streamed).Draw(batch.firstIndex, batch.indexCount);
    ++_statistics.callsSent;
}

} // namespace velmora
