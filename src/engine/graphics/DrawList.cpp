#include "engine/graphics/DrawList.h"

#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace velmora {
namespace {

constexpr Color kDefaultMixColor = Color::FromBytes(38, 24, 48);
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

const PropertyBlock::Value* FindProperty(const Paint& paint, std::string_view name) {
    const PropertyBlock::Value* value = paint.properties ? paint.properties->Find(name) : nullptr;
    return !value && paint.material ? paint.material->Find(name) : value;
}

float FloatProperty(const Paint& paint, std::string_view name, float fallback) {
    const float* value = std::get_if<float>(FindProperty(paint, name));
    return value ? *value : fallback;
}

Color ColorProperty(const Paint& paint, std::string_view name, Color fallback) {
    const Vec4* value = std::get_if<Vec4>(FindProperty(paint, name));
    return value ? Color::FromVec4(*value) : fallback;
}

} // namespace

/// A paint with its properties looked up.
struct DrawList::Look {
    State state;
    Rect uv{0, 0, 1, 1};
    Color tint;
    Shading shading;

    void ChooseTexture(const Paint& paint) {
        const PropertyBlock::Value* main = paint.texture ? nullptr : FindProperty(paint, ShaderProperty::kMainTex);
        if (const auto* sprite = std::get_if<Ptr<Sprite>>(main)) {
            state.texture = (*sprite)->GetTexture().Get();
            uv = (*sprite)->UvRect();
        } else if (const auto* texture = std::get_if<Ptr<Texture>>(main)) {
            state.texture = texture->Get();
        } else {
            state.texture = paint.texture ? paint.texture : Texture::White().Get();
        }
    }

    void TakeMaterial(const Material& material, const PropertyBlock* properties) {
        state.blend = material.blend;
        state.cull = material.cull;
        state.depthTest = material.depthTest;
        if (material.shader) {
            state.material = &material;
            state.properties = properties && !properties->Entries().empty() ? properties : nullptr;
        } else if (material.blend == BlendMode::Additive) {
            state.blend = BlendMode::Normal;
            shading.additive = 1;
        }
    }

    Vertex Apply(Vertex vertex, const Mat4& toWorld) const {
        vertex.position = toWorld * Vec4(vertex.position, 1);
        vertex.uv = uv.Min() + vertex.uv * uv.Size();
        vertex.color = vertex.color * tint;
        vertex.shading.grey = std::max(vertex.shading.grey, shading.grey);
        vertex.shading.additive = std::max(vertex.shading.additive, shading.additive);
        if (vertex.shading.overlay.a <= 0) {
            vertex.shading.overlay = shading.overlay;
        }
        return vertex;
    }
};

DrawList::DrawList(const Mat4& viewProjection, const Camera* camera)
    : _viewProjection(viewProjection), _camera(camera) {}

void DrawList::SetReplacement(const Shader* shader) {
    _replacement = shader;
    if (!shader) {
        _replacementMaterial = nullptr;
        return;
    }
    _replacementMaterial = New<Material>();
    _replacementMaterial->shader = Ptr<Shader>(const_cast<Shader*>(shader));
    _replacementMaterial->blend = BlendMode::Opaque;
}

std::optional<Paint> DrawList::Replace(const Paint& paint) const {
    if (!_replacement) {
        return paint;
    }
    if (!_replacement->Replaces(paint.material ? paint.material->RenderType() : "Transparent")) {
        return std::nullopt;
    }
    Paint replaced = paint;
    replaced.material = _replacementMaterial.Get();
    return replaced;
}

DrawList::Look DrawList::Resolve(const Paint& paint) const {
    Look look;
    look.ChooseTexture(paint);
    if (paint.material) {
        look.TakeMaterial(*paint.material, paint.properties);
    }
    look.tint = paint.tint * ColorProperty(paint, ShaderProperty::kColor, Color::White());
    look.tint.a *= FloatProperty(paint, ShaderProperty::kAlpha, 1);
    look.shading.grey = FloatProperty(paint, ShaderProperty::kGrey, 0);
    look.shading.overlay = ColorProperty(paint, ShaderProperty::kMixColor, kDefaultMixColor)
                               .WithAlpha(FloatProperty(paint, ShaderProperty::kColorMixRatio, 0));
    look.state.soft = paint.soft && !look.state.material && look.state.texture->SamplesSoftly();
    look.state.clip = _clips.back();
    look.state.stencil = _shapingMask ? Stencil::Raise : Stencil::Test;
    look.state.maskDepth = static_cast<int>(_masks.size()) - (_shapingMask ? 1 : 0);
    return look;
}

bool DrawList::IsHidden(const Look& look) const {
    const bool faded = look.tint.a <= 0 && !_shapingMask && look.state.blend != BlendMode::Opaque;
    return faded || look.state.clip.width <= 0 || look.state.clip.height <= 0;
}

DrawList::Batch& DrawList::BatchFor(const State& state) {
    if (_batches.empty() || _batches.back().mesh || _batches.back().state != state) {
        _batches.push_back({.state = state, .firstIndex = static_cast<uint32_t>(_indices.size())});
    }
    return _batches.back();
}

DrawList::Batch* DrawList::AppendVertices(const Paint& paint, std::span<const Vertex> vertices, const Mat4& toWorld) {
    Look look = Resolve(paint);
    const auto isClear = [](const Vertex& vertex) { return vertex.color.a <= 0; };
    if (vertices.empty() || IsHidden(look) || (!_shapingMask && std::ranges::all_of(vertices, isClear))) {
        return nullptr;
    }
    look.state.distanceField = vertices.front().shading.edge > 0;
    Batch& batch = BatchFor(look.state);
    for (const Vertex& vertex : vertices) {
        const Shading& shading = _vertices.emplace_back(look.Apply(vertex, toWorld)).shading;
        batch.hasEffects |= shading.grey > 0 || shading.overlay.a > 0;
    }
    return &batch;
}

void DrawList::AddQuads(const Paint& original, std::span<const Vertex> vertices, const Mat4& toWorld) {
    const std::optional<Paint> replaced = Replace(original);
    if (!replaced) {
        return;
    }
    const Paint& paint = *replaced;
    const auto first = static_cast<uint32_t>(_vertices.size());
    Batch* batch = AppendVertices(paint, vertices, toWorld);
    if (!batch) {
        return;
    }
    for (uint32_t corner = first; corner + 4 <= _vertices.size(); corner += 4) {
        for (uint32_t index : kQuadIndices) {
            _indices.push_back(corner + index);
        }
        batch->indexCount += std::size(kQuadIndices);
    }
}

void DrawList::AddTriangles(const Paint& original, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                            const Mat4& toWorld) {
    const std::optional<Paint> replaced = Replace(original);
    if (indices.empty() || !replaced) {
        return;
    }
    const Paint& paint = *replaced;
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::out_of_range("The triangles do not match their vertices");
    }
    const auto first = static_cast<uint32_t>(_vertices.size());
    Batch* batch = AppendVertices(paint, vertices, toWorld);
    if (!batch) {
        return;
    }
    for (uint32_t index : indices) {
        _indices.push_back(first + index);
    }
    batch->indexCount += indices.size();
}

void DrawList::AddMesh(const Paint& original, const Mesh& mesh, const Mat4& toWorld) {
    const std::optional<Paint> replaced = Replace(original);
    if (!mesh.IsDrawable() || !replaced) {
        return;
    }
    const Paint& paint = *replaced;
    if (!paint.material || !paint.material->shader) {
        mesh.WriteVertices(_meshVertices);
        AddTriangles(paint, _meshVertices, mesh.Triangles(), toWorld);
        return;
    }
    const Look look = Resolve(paint);
    if (!IsHidden(look)) {
        _batches.push_back({.state = look.state,
                            .indexCount = static_cast<uint32_t>(mesh.Triangles().size()),
                            .mesh = &mesh,
                            .toWorld = toWorld,
                            .tint = look.tint,
                            .uv = look.uv});
    }
}

void DrawList::PushClip(const Rect& area, const Mat4& toWorld) {
    const Mat4 toClipSpace = _viewProjection * toWorld;
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    for (Vec2 corner : {area.Min(), Vec2(area.x, area.YMax()), area.Max(), Vec2(area.XMax(), area.y)}) {
        const Vec4 projected = toClipSpace * Vec4(corner, 0, 1);
        const Vec2 fraction = Vec2(projected) / projected.w * 0.5f + 0.5f;
        min = glm::min(min, fraction);
        max = glm::max(max, fraction);
    }
    _clips.push_back(_clips.back().Intersection(Rect::FromMinMax(min, max)));
}

void DrawList::PopClip() {
    if (_clips.size() > 1) {
        _clips.pop_back();
    }
}

void DrawList::BeginMask() {
    _masks.push_back({_batches.size(), _batches.size()});
    _shapingMask = true;
}

void DrawList::EndMask() {
    if (_shapingMask) {
        _masks.back().endBatch = _batches.size();
        _shapingMask = false;
    }
}

void DrawList::PopMask() {
    if (_masks.empty()) {
        return;
    }
    EndMask();
    // Drawing the shape again puts the stencil back as it was.
    for (size_t i = _masks.back().firstBatch; i < _masks.back().endBatch; ++i) {
        Batch undo = _batches[i];
        undo.state.stencil = Stencil::Lower;
        ++undo.state.maskDepth;
        _batches.push_back(undo);
    }
    _masks.pop_back();
}

void DrawList::CloseScopes() {
    _clips.resize(1);
    while (!_masks.empty()) {
        PopMask();
    }
}

} // namespace velmora
