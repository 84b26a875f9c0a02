/*
 * Gathers quads, triangles and meshes into batches that each share one drawing state. An Add call
 * swaps in any replacement material, resolves the paint into a Look and drops what cannot be seen;
 * streamed vertices are then placed, measured on the screen and given to a batch, and their
 * indices follow. Meshes whose material has a shader bypass the stream and refer to the mesh
 * itself. The tops of the clip and mask stacks are written into each state as it is resolved, so
 * they affect what is added until they are popped.
 */
#include "engine/graphics/DrawList.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/Frustum.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace velmora {
namespace {

constexpr Color kDefaultMixColor = Color::FromBytes(38, 24, 48);
constexpr uint32_t kQuadIndices[] = {0, 1, 2, 0, 2, 3};

// The paint's own properties come before the material's. A null result may go straight to
// std::get_if, which returns null for it as for a value of another type, so the callers then use
// their fallback.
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

    // The order of choice is the paint's texture, then a sprite or texture under the main
    // property, then plain white. A sprite also narrows the coordinates to its own rectangle.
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
            // An empty block counts as none, so that it does not make a different state and split
            // a batch.
            state.properties = properties && !properties->Entries().empty() ? properties : nullptr;
        } else if (material.blend == BlendMode::Additive) {
            // Without a shader of its own, additive drawing becomes a value on each vertex under
            // normal blending, so additive and normal geometry can share a batch.
            state.blend = BlendMode::Normal;
            shading.additive = 1;
        }
    }

    /// What would leave every vertex as it is: most geometry comes placed in the world already (particles), or over
    /// its whole picture, or untinted.
    struct Skips {
        bool placing;
        bool mapping;
        bool tinting;
    };

    // Worked out once for each call, so that the loop over the vertices tests three flags and not
    // whole matrices.
    Skips SkipsFor(const Mat4& toWorld) const {
        return {.placing = toWorld == Mat4(1), .mapping = uv == Rect{0, 0, 1, 1}, .tinting = tint == Color::White()};
    }

    [[gnu::always_inline]] void ApplyTo(Vertex& vertex, const Mat4& toWorld, Skips skips) const {
        if (!skips.placing) {
            vertex.position = toWorld * Vec4(vertex.position, 1);
        }
        if (!skips.mapping) {
            // Maps fractions of the picture into the sprite: with a rectangle from 0.25 to 0.75, a
            // coordinate of 1 becomes 0.25 + 1 * 0.5 = 0.75.
            vertex.uv = uv.Min() + vertex.uv * uv.Size();
        }
        if (!skips.tinting) {
            vertex.color = vertex.color * tint;
        }
        // The stronger of the vertex's and the paint's effect wins, so grey 0.3 under a paint of
        // 0.5 gives 0.5; a vertex's own overlay is kept if it has any alpha.
        vertex.shading.grey = std::max(vertex.shading.grey, shading.grey);
        vertex.shading.additive = std::max(vertex.shading.additive, shading.additive);
        if (vertex.shading.overlay.a <= 0) {
            vertex.shading.overlay = shading.overlay;
        }
    }
};

DrawList::DrawList(const Mat4& viewProjection, const Camera* camera)
    : _viewProjection(viewProjection), _camera(camera) {
    if (camera) {
        // This bottom clip is never popped, so every later clip is cut to the camera's drawn area
        // as well.
        _clips.front() = _clips.front().Intersection(camera->drawnArea);
    }
}

void DrawList::SetReplacement(const Shader* shader) {
    _replacement = shader;
    if (!shader) {
        _replacementMaterial = nullptr;
        return;
    }
    // One material serves every replaced paint. Batches hold a plain pointer to it, so it has to
    // live until they are drawn.
    _replacementMaterial = New<Material>();
    _replacementMaterial->shader = Ptr<Shader>(const_cast<Shader*>(shader));
    _replacementMaterial->blend = BlendMode::Opaque;
}

std::optional<Paint> DrawList::Replace(const Paint& paint) const {
    if (!_replacement) {
        return paint;
    }
    // A paint without a material is matched as "Transparent"; no result tells the caller to leave
    // the geometry out.
    if (!_replacement->Replaces(paint.material ? paint.material->RenderType() : "Transparent")) {
        return std::nullopt;
    }
    Paint replaced = paint;
    replaced.material = _replacementMaterial.Get();
    return replaced;
}

// Gathers everything that a batch or its vertices need from a paint under the current clip and
// mask. Alphas multiply: a tint of 0.8 with a colour of 0.5 and an alpha property of 0.5 ends at
// 0.2.
DrawList::Look DrawList::Resolve(const Paint& paint) const {
    Look look;
    look.ChooseTexture(paint);
    if (paint.material) {
        look.TakeMaterial(*paint.material, paint.properties);
    }
    look.tint = paint.tint * ColorProperty(paint, ShaderProperty::kColor, Color::White());
    look.tint.a *= FloatProperty(paint, ShaderProperty::kAlpha, 1);
    look.shading.grey = FloatProperty(paint, ShaderProperty::kGrey, 0);
    // The mix ratio becomes the overlay's alpha, so at the default of 0 the default colour has no
    // effect.
    look.shading.overlay = ColorProperty(paint, ShaderProperty::kMixColor, kDefaultMixColor)
                               .WithAlpha(FloatProperty(paint, ShaderProperty::kColorMixRatio, 0));
    look.state.soft = paint.soft && !look.state.material && look.state.texture->SamplesSoftly();
    look.state.clip = _clips.back();
    look.state.stencil = _shapingMask ? Stencil::Raise : Stencil::Test;
    // A mask being shaped does not count itself: the first mask's shape has depth 0 and its
    // contents 1, while a mask nested there has its shape at 1 and its contents at 2.
    look.state.maskDepth = static_cast<int>(_masks.size()) - (_shapingMask ? 1 : 0);
    return look;
}

bool DrawList::IsHidden(const Look& look) const {
    // A clear tint hides nothing while a mask is shaped, where coverage matters and not colour,
    // nor for opaque drawing. An empty clip hides everything.
    const bool faded = look.tint.a <= 0 && !_shapingMask && look.state.blend != BlendMode::Opaque;
    return faded || look.state.clip.width <= 0 || look.state.clip.height <= 0;
}

namespace {

/// How far back a batch looks for an earlier one to join: a long list's rows are a few batches apart.
constexpr size_t kJoinReach = 64;

/// Whether a batch may be drawn earlier or later than geometry that it does not overlap: streamed, blended, and
/// neither writing depth nor shaping a mask.
bool IsReorderable(const DrawList::Batch& batch) {
    return !batch.mesh && batch.state.blend != BlendMode::Opaque && batch.state.stencil == DrawList::Stencil::Test;
}

bool Overlap(Vec2 aMin, Vec2 aMax, Vec2 bMin, Vec2 bMax) {
    return aMin.x < bMax.x && bMin.x < aMax.x && aMin.y < bMax.y && bMin.y < aMax.y;
}

} // namespace

std::optional<size_t> DrawList::EarlierBatchFor(const State& state, bool hasEffects, Vec2 reachMin,
                                                Vec2 reachMax) const {
    // The earliest that nothing drawn since overlaps, rather than the nearest: a list's next row then joins the first
    // row's background, and what lies over that background still finds the first row's batches free to join.
    std::optional<size_t> earliest;
    // With 100 batches the search ends at index 36, or sooner at the mark that masks leave, so
    // that nothing is moved across a mask's edge.
    const size_t stop = std::max(_firstJoinable, _batches.size() > kJoinReach ? _batches.size() - kJoinReach : 0);
    for (size_t i = _batches.size(); i-- > stop;) {
        const Batch& batch = _batches[i];
        if (!IsReorderable(batch)) {
            break;
        }
        // Geometry without effects keeps the faster shader of its own batch.
        if (batch.state == state && batch.hasEffects == hasEffects) {
            earliest = i;
        }
        // Overlap is tested after the match: joining an overlapped batch is still right, since new
        // indices go after its own, but passing it would draw the new geometry beneath it. If a
        // row's background and text are batches A and B, the next row's background passes B and
        // joins A; its text then joins B.
        if (Overlap(batch.reachMin, batch.reachMax, reachMin, reachMax)) {
            break;
        }
    }
    return earliest;
}

size_t DrawList::BatchFor(const State& state, bool hasEffects, Vec2 reachMin, Vec2 reachMax) {
    std::optional<size_t> found;
    if (IsReorderable({.state = state})) {
        found = EarlierBatchFor(state, hasEffects, reachMin, reachMax);
    }
    // Joining the last batch changes no order, so this is allowed for opaque geometry and mask
    // shapes, and even where the effects differ.
    if (!found && !_batches.empty() && !_batches.back().mesh && _batches.back().state == state) {
        found = _batches.size() - 1;
    }
    if (!found) {
        _batches.push_back({.state = state,
                            .firstIndex = static_cast<uint32_t>(_indices.size()),
                            .hasEffects = hasEffects,
                            .reachMin = reachMin,
                            .reachMax = reachMax});
        return _batches.size() - 1;
    }
    Batch& batch = _batches[*found];
    batch.hasEffects |= hasEffects;
    // The reach grows to hold both areas. It may take in empty space between them, which can only
    // prevent a later join, never allow a wrong one.
    batch.reachMin = glm::min(batch.reachMin, reachMin);
    batch.reachMax = glm::max(batch.reachMax, reachMax);
    return *found;
}

// Keeps each batch's indices in one unbroken range. If A holds 0 to 5 and B 6 to 11, six more for
// A go in at 6 and B then starts at 12. Vertices never move, so the index values stay right.
void DrawList::AppendIndices(size_t index, std::span<const uint32_t> indices) {
    Batch& batch = _batches[index];
    const uint32_t end = batch.firstIndex + batch.indexCount;
    const auto count = static_cast<uint32_t>(indices.size());
    batch.indexCount += count;
    if (end == _indices.size()) {
        _indices.insert(_indices.end(), indices.begin(), indices.end());
        return;
    }
    _indices.insert(_indices.begin() + end, indices.begin(), indices.end());
    for (size_t later = index + 1; later < _batches.size(); ++later) {
        // A mesh batch counts from the start of its mesh's own indices, so the shift must not
        // touch it.
        if (!_batches[later].mesh && _batches[later].firstIndex >= end) {
            _batches[later].firstIndex += count;
        }
    }
}

// Places the vertices in the stream and returns the batch that their indices belong to. When it
// returns nothing, no vertex was added, so callers can simply stop.
std::optional<size_t> DrawList::AppendVertices(const Paint& paint, std::span<const Vertex> vertices,
                                               const Mat4& toWorld) {
    Look look = Resolve(paint);
    const auto isClear = [](const Vertex& vertex) { return vertex.color.a <= 0; };
    if (vertices.empty() || IsHidden(look) || (!_shapingMask && std::ranges::all_of(vertices, isClear))) {
        return std::nullopt;
    }
    // The first vertex decides for the whole call, so one call must not mix distance-field glyphs
    // with ordinary pictures.
    look.state.distanceField = vertices.front().shading.edge > 0;
    bool hasEffects = false;
    Vec2 reachMin(std::numeric_limits<float>::max());
    Vec2 reachMax(std::numeric_limits<float>::lowest());
    bool behind = false;
    const Look::Skips skips = look.SkipsFor(toWorld);
    for (const Vertex& vertex : vertices) {
        Vertex& added = _vertices.emplace_back(vertex);
        look.ApplyTo(added, toWorld, skips);
        hasEffects |= added.shading.grey > 0 || added.shading.overlay.a > 0;
        const Vec4 projected = _viewProjection * Vec4(added.position, 1);
        // A point behind the camera projects to a misleading place, so one such vertex makes the
        // reach cover everything below, and no later geometry slips past the batch.
        behind |= projected.w <= 0;
        // Clip space from -w to w becomes 0 to 1, the same fractions of the viewport that the
        // clips use.
        const Vec2 fraction = Vec2(projected) / projected.w * 0.5f + 0.5f;
        reachMin = glm::min(reachMin, fraction);
        reachMax = glm::max(reachMax, fraction);
    }
    if (behind) {
        reachMin = Vec2(std::numeric_limits<float>::lowest());
        reachMax = Vec2(std::numeric_limits<float>::max());
    }
    // Nothing is drawn outside the clip, so what lies beyond it overlaps nothing.
    const Rect& clip = look.state.clip;
    reachMin = glm::max(reachMin, clip.Min());
    reachMax = glm::min(reachMax, clip.Max());
    return BatchFor(look.state, hasEffects, reachMin, reachMax);
}

void DrawList::AddQuads(const Paint& original, std::span<const Vertex> vertices, const Mat4& toWorld) {
    const std::optional<Paint> replaced = Replace(original);
    if (!replaced) {
        return;
    }
    const Paint& paint = *replaced;
    // Taken before the vertices are appended, as it turns positions within this call into
    // positions in the shared stream.
    const auto first = static_cast<uint32_t>(_vertices.size());
    const std::optional<size_t> batch = AppendVertices(paint, vertices, toWorld);
    if (!batch) {
        return;
    }
    _newIndices.clear();
    // Each four vertices, in order around the quad, give two triangles: from 100 they are 100,
    // 101, 102 and 100, 102, 103. One to three vertices left over are never indexed.
    for (uint32_t corner = first; corner + 4 <= _vertices.size(); corner += 4) {
        for (uint32_t index : kQuadIndices) {
            _newIndices.push_back(corner + index);
        }
    }
    AppendIndices(*batch, _newIndices);
}

void DrawList::AddTriangles(const Paint& original, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                            const Mat4& toWorld) {
    const std::optional<Paint> replaced = Replace(original);
    if (indices.empty() || !replaced) {
        return;
    }
    const Paint& paint = *replaced;
    // Checked before anything is appended, so a throw leaves the list as it was. The test for no
    // indices has to come first, since the largest of none is undefined.
    if (indices.size() % 3 != 0 || std::ranges::max(indices) >= vertices.size()) {
        throw std::out_of_range("The triangles do not match their vertices");
    }
    const auto first = static_cast<uint32_t>(_vertices.size());
    const std::optional<size_t> batch = AppendVertices(paint, vertices, toWorld);
    if (!batch) {
        return;
    }
    _newIndices.clear();
    for (uint32_t index : indices) {
        _newIndices.push_back(first + index);
    }
    AppendIndices(*batch, _newIndices);
}

void DrawList::AddMesh(const Paint& paint, const Mesh& mesh, const Mat4& toWorld) {
    AddMesh(paint, mesh, toWorld, false);
}

void DrawList::AddMeshInView(const Paint& paint, const Mesh& mesh, const Mat4& toWorld) {
    AddMesh(paint, mesh, toWorld, true);
}

void DrawList::AddMesh(const Paint& original, const Mesh& mesh, const Mat4& toWorld, bool inViewOnly) {
    const std::optional<Paint> replaced = Replace(original);
    if (!mesh.IsDrawable() || !replaced) {
        return;
    }
    const Paint& paint = *replaced;
    if (!paint.material || !paint.material->shader) {
        // Without a shader the mesh is copied into the stream, where it can share batches. The
        // second replacement inside AddTriangles changes nothing, because a replaced paint has a
        // shader and does not come here.
        AddTriangles(paint, mesh.FlatVertices(_meshVertices), mesh.Triangles(), toWorld);
        return;
    }
    const Look look = Resolve(paint);
    if (IsHidden(look)) {
        return;
    }
    // The batch points at the mesh, which must stay alive and unchanged until it is drawn.
    // Placement, tint and coordinates travel with the batch, not in the vertices. No reach is
    // needed, since mesh batches are never joined or passed.
    const Batch whole{.state = look.state,
                      .indexCount = static_cast<uint32_t>(mesh.Triangles().size()),
                      .mesh = &mesh,
                      .toWorld = toWorld,
                      .tint = look.tint,
                      .uv = look.uv};
    if (inViewOnly && _camera) {
        AddRunsInView(whole, mesh);
    } else {
        _batches.push_back(whole);
    }
}

void DrawList::AddRunsInView(const Batch& whole, const Mesh& mesh) {
    // The view's planes taken into the mesh's own space test each run's box as it is placed, turned and all.
    const Frustum seen(_camera->CullingMatrix() * whole.toWorld);
    // A mesh wholly in view stays one batch and saves testing its runs.
    if (seen.Holds(mesh.GetBounds())) {
        _batches.push_back(whole);
        return;
    }
    std::optional<Batch> stretch;
    for (const TriangleRun& run : mesh.TriangleRuns()) {
        if (!seen.Overlaps(run.bounds)) {
            if (stretch) {
                _batches.push_back(*stretch);
                stretch.reset();
            }
            continue;
        }
        // Neighbouring runs in view share a batch: if only run 2 of 0 to 3 is out of view, the
        // batches are 0 to 1 and 3. Adding up the counts relies on the runs lying end to end in
        // index order.
        if (!stretch) {
            stretch = whole;
            stretch->firstIndex = run.firstIndex;
            stretch->indexCount = 0;
        }
        stretch->indexCount += run.indexCount;
    }
    if (stretch) {
        _batches.push_back(*stretch);
    }
}

namespace {

/// How far, as a fraction of the viewport, a cover's edge may fall short of a corner of it: far less than half a
/// pixel of any screen, so that the centre of every pixel still lies inside it.
constexpr float kCoverTolerance = 1e-5f;

/// Whether a convex quad, its corners in order either way round, holds every corner of the unit square.
bool HoldsUnitSquare(const std::array<Vec2, 4>& quad) {
    float twiceArea = 0;
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec2 a = quad[i];
        const Vec2 b = quad[(i + 1) % quad.size()];
        twiceArea += a.x * b.y - a.y * b.x;
    }
    // No area means that the quad is seen edge on or collapsed, and its direction of turn, which
    // the sign gives, is unknown.
    if (twiceArea == 0) {
        return false;
    }
    const float turn = twiceArea > 0 ? 1.f : -1.f;
    for (size_t i = 0; i < quad.size(); ++i) {
        const Vec2 from = quad[i];
        const Vec2 edge = quad[(i + 1) % quad.size()] - from;
        const float length = glm::length(edge);
        if (length <= 0) {
            return false;
        }
        for (const Vec2& corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            const Vec2 to = corner - from;
            // The cross product over the edge's length is the corner's distance from that edge,
            // positive inside once the turn is allowed for. For a quad from -0.1 to 1.1, the
            // corner (0, 0) lies 0.1 inside the bottom edge.
            if (turn * (edge.x * to.y - edge.y * to.x) / length < -kCoverTolerance) {
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Tells whether a rectangle would hide the whole viewport and all that the list holds so far. It
// refuses whenever part of the rectangle could be cut away or left out: by a mask, a smaller clip
// or a replacement shader.
bool DrawList::WouldCover(const Rect& area, const Mat4& toWorld) const {
    // A camera that keeps the depth of those before it may hide parts of the cover.
    if (_shapingMask || !_masks.empty() || _replacement || _clips.back() != Rect{0, 0, 1, 1} ||
        (_camera && _camera->clear == CameraClear::Nothing)) {
        return false;
    }
    const Mat4 toClipSpace = _viewProjection * toWorld;
    std::array<Vec2, 4> quad;
    // The corners go around the rectangle in order, as the convex test requires; crossing over
    // would spoil its edges.
    const std::array corners{area.Min(), Vec2(area.XMax(), area.y), area.Max(), Vec2(area.x, area.YMax())};
    for (size_t i = 0; i < corners.size(); ++i) {
        const Vec4 projected = toClipSpace * Vec4(corners[i], 0, 1);
        if (projected.w <= 0) {
            return false;
        }
        quad[i] = Vec2(projected) / projected.w * 0.5f + 0.5f;
    }
    // Depth written earlier would hide parts of it too.
    const auto writesDepth = [](const Batch& batch) { return batch.state.blend == BlendMode::Opaque; };
    return HoldsUnitSquare(quad) && std::ranges::none_of(_batches, writesDepth);
}

// Discards what the cover would hide, but does not add the cover: the caller draws it next. The
// clip and mask stacks can stay as they are, because the test passes only with the full clip and
// no mask open.
bool DrawList::CoverWith(const Rect& area, const Mat4& toWorld) {
    if (!WouldCover(area, toWorld)) {
        return false;
    }
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    // The mark is an index into the batches just removed, so it has to return to the start with
    // them.
    _firstJoinable = 0;
    _hidesBeneath = true;
    return true;
}

void DrawList::PushClip(const Rect& area, const Mat4& toWorld) {
    const Mat4 toClipSpace = _viewProjection * toWorld;
    Vec2 min(std::numeric_limits<float>::max());
    Vec2 max = -min;
    // All four corners are projected because the area may be turned; the clip is the upright box
    // around them. Cutting it to the clip beneath means that a nested clip can only shrink the
    // area.
    for (Vec2 corner : {area.Min(), Vec2(area.x, area.YMax()), area.Max(), Vec2(area.XMax(), area.y)}) {
        const Vec4 projected = toClipSpace * Vec4(corner, 0, 1);
        const Vec2 fraction = Vec2(projected) / projected.w * 0.5f + 0.5f;
        min = glm::min(min, fraction);
        max = glm::max(max, fraction);
    }
    _clips.push_back(_clips.back().Intersection(Rect::FromMinMax(min, max)));
}

void DrawList::PopClip() {
    // The bottom clip stays, since resolving a paint always reads the top of the stack.
    if (_clips.size() > 1) {
        _clips.pop_back();
    }
}

void DrawList::BeginMask() {
    _firstJoinable = _batches.size();
    // The range starts empty and EndMask sets its end, so it covers just the batches that form the
    // shape.
    _masks.push_back({_batches.size(), _batches.size()});
    _shapingMask = true;
}

void DrawList::EndMask() {
    // Does nothing once the shape is finished, which lets PopMask call it whether or not the
    // caller already has.
    if (_shapingMask) {
        _masks.back().endBatch = _batches.size();
        _firstJoinable = _batches.size();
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
        // Copied, not referenced, because adding to the same vector may move its elements. The
        // copy reuses the shape's range of indices, so the stream does not grow.
        Batch undo = _batches[i];
        undo.state.stencil = Stencil::Lower;
        // The shape was drawn one level below its contents, so undoing it uses the contents'
        // level: a shape at 0 is lowered at 1.
        ++undo.state.maskDepth;
        _batches.push_back(undo);
    }
    _masks.pop_back();
    _firstJoinable = _batches.size();
}

void DrawList::Reserve(size_t vertices, size_t indices, size_t batches) {
    _vertices.reserve(vertices);
    _indices.reserve(indices);
    _batches.reserve(batches);
}

// Ends whatever is still open, so that each mask gets the batches that undo it. They carry the
// clip of the shape they copy, so dropping the clips first does not change them.
void DrawList::CloseScopes() {
    _clips.resize(1);
    while (!_masks.empty()) {
        PopMask();
    }
}

} // namespace velmora
