#include "engine/graphics/PictureSketch.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Fingerprint.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Texture.h"

namespace velmora {
namespace {

constexpr Rect kNothing{};

Rect Union(const Rect& a, const Rect& b) {
    if (a.width <= 0 || a.height <= 0) {
        return b;
    }
    if (b.width <= 0 || b.height <= 0) {
        return a;
    }
    return Rect::FromMinMax(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

/// Out to whole pixels, and one more on each side for the rounding of the edges.
Rect Widened(const Rect& box, const Rect& within) {
    return Rect::FromMinMax(glm::floor(box.Min()) - 1.0f, glm::ceil(box.Max()) + 1.0f).Intersection(within);
}

/// The part of the viewport that a fraction of it stands for, in the picture's pixels.
Rect InPixels(const Rect& viewport, Vec2 min, Vec2 max) {
    return Rect::FromMinMax(viewport.Min() + min * viewport.Size(), viewport.Min() + max * viewport.Size());
}

/// How little the depths of a triangle's corners may differ for it to be drawn as if flat on the screen.
constexpr float kFlat = 1e-5f;
/// Wherever its texture reaches.
constexpr Rect kEverywhere{-1e9f, -1e9f, 2e9f, 2e9f};

/// Where a triangle drawn flat on the screen, corners at `place` in pixels and at `at` in its texture's pixels, may
/// sample its texture: within its corners, and for a distance field as far beyond as a pixel next to its edge lies,
/// since the field's edge is sharpened by how the field changes from a fragment to its neighbours in their block of
/// four, on the triangle or just off it. Elsewhere only the texture's coordinates are compared between neighbours.
Rect SamplesOf(const std::array<Vec2, 3>& place, const std::array<Vec2, 3>& at, bool readsNeighbours) {
    const Vec2 min = glm::min(glm::min(at[0], at[1]), at[2]);
    const Vec2 max = glm::max(glm::max(at[0], at[1]), at[2]);
    if (!readsNeighbours) {
        return Rect::FromMinMax(min, max);
    }
    const Vec2 across = place[1] - place[0];
    const Vec2 up = place[2] - place[0];
    const float area = across.x * up.y - across.y * up.x;
    if (std::abs(area) < 1e-6f) {
        return kEverywhere;
    }
    const Vec2 alongAcross = at[1] - at[0];
    const Vec2 alongUp = at[2] - at[0];
    const Vec2 perPixelX = (alongAcross * up.y - alongUp * across.y) / area;
    const Vec2 perPixelY = (alongUp * across.x - alongAcross * up.x) / area;
    const Vec2 step = glm::abs(perPixelX) + glm::abs(perPixelY);
    return Rect::FromMinMax(min - step, max + step);
}

/// A shader of its own may put its vertices anywhere in the view.
bool PlacesItsOwnVertices(const DrawList::Batch& batch) {
    return batch.mesh || (batch.state.material && batch.state.material->shader);
}

} // namespace

void PictureSketch::Add(const DrawList& list, const Rect& viewport, uint64_t header, uint64_t globals,
                        bool changesWhole) {
    Part& part = _parts.emplace_back(Part{.header = header, .viewport = viewport, .changesWhole = changesWhole});
    const Mat4& toScreen = list.ViewProjection();
    const std::vector<Vertex>& vertices = list.Vertices();
    const std::vector<uint32_t>& indices = list.Indices();
    for (const DrawList::Batch& batch : list.Batches()) {
        Fingerprint look;
        const Rect clip = InPixels(viewport, batch.state.clip.Min(), batch.state.clip.Max());
        if (PlacesItsOwnVertices(batch)) {
            look.AddLook(batch);
            look.Add(batch.firstIndex);
            look.Add(batch.indexCount);
            look.Add(globals);
            part.runs.push_back({.look = look.Value(), .reach = Widened(clip, viewport)});
            continue;
        }
        look.AddLookApartFromPixels(batch);
        const Texture* texture = batch.state.texture;
        Run& run = part.runs.emplace_back(
            Run{.look = look.Value(), .texture = texture, .revision = texture ? texture->Revision() : 0});
        const Vec2 texels = texture ? texture->Size() : Vec2(0);
        run.triangles.reserve(batch.indexCount / 3);
        for (uint32_t corner = batch.firstIndex; corner + 3 <= batch.firstIndex + batch.indexCount; corner += 3) {
            Fingerprint print;
            std::array<Vec2, 3> place;
            std::array<Vec2, 3> at;
            std::array<float, 3> depth;
            bool behind = false;
            for (uint32_t index = corner; index < corner + 3; ++index) {
                const Vertex& vertex = vertices[indices[index]];
                print.AddQuickly(vertex);
                const Vec4 projected = toScreen * Vec4(vertex.position, 1);
                behind |= projected.w <= 0;
                depth[index - corner] = projected.w;
                const Vec2 fraction = Vec2(projected) / projected.w * 0.5f + 0.5f;
                place[index - corner] = viewport.Min() + fraction * viewport.Size();
                at[index - corner] = vertex.uv * texels;
            }
            const Vec2 min = glm::min(glm::min(place[0], place[1]), place[2]);
            const Vec2 max = glm::max(glm::max(place[0], place[1]), place[2]);
            const Rect box = behind ? clip : Rect::FromMinMax(min, max).Intersection(clip);
            // Seen at a slant, a triangle's texture steps unevenly across it.
            const bool flat =
                std::abs(depth[1] - depth[0]) <= kFlat * depth[0] && std::abs(depth[2] - depth[0]) <= kFlat * depth[0];
            const Rect samples = behind || !flat ? kEverywhere : SamplesOf(place, at, batch.state.distanceField);
            run.triangles.push_back({print.Value(), Widened(box, viewport), samples});
            run.reach = Union(run.reach, run.triangles.back().box);
        }
    }
}

void PictureSketch::AddChange(const Run& run, Rect& changed) {
    changed = Union(changed, run.reach);
}

// Past the triangles that the two begin and end with alike, every one of either may differ; the reach of those is
// what changed.
void PictureSketch::AddChangesBetween(const Run& last, const Run& next, Rect& changed) {
    if (last.look != next.look || last.triangles.empty() != next.triangles.empty()) {
        AddChange(last, changed);
        return AddChange(next, changed);
    }
    if (last.triangles.empty()) {
        return;
    }
    const auto same = [](const Triangle& a, const Triangle& b) { return a.print == b.print && a.box == b.box; };
    const size_t shorter = std::min(last.triangles.size(), next.triangles.size());
    size_t begin = 0;
    while (begin < shorter && same(last.triangles[begin], next.triangles[begin])) {
        ++begin;
    }
    size_t end = 0;
    while (end < shorter - begin &&
           same(last.triangles[last.triangles.size() - 1 - end], next.triangles[next.triangles.size() - 1 - end])) {
        ++end;
    }
    for (const Run* run : {&last, &next}) {
        for (size_t i = begin; i + end < run->triangles.size(); ++i) {
            changed = Union(changed, run->triangles[i].box);
        }
    }
    if (last.revision != next.revision && !AddTrianglesOnChangedPixels(last, next, changed)) {
        AddChange(last, changed);
        AddChange(next, changed);
    }
}

// A texture that gains a picture, as a page of glyphs gains a letter, keeps the others where they were: a triangle
// that samples none of the new pixels draws as it did. Those that stand alike in the two pictures are next's, and the
// others are already in.
bool PictureSketch::AddTrianglesOnChangedPixels(const Run& last, const Run& next, Rect& changed) {
    const std::optional<std::vector<Rect>> reach = next.texture->ReachOfChangesSince(last.revision);
    if (!reach) {
        return false;
    }
    Rect anywhere = kNothing;
    for (const Rect& area : *reach) {
        anywhere = Union(anywhere, area);
    }
    for (const Triangle& triangle : next.triangles) {
        if (triangle.samples.Overlaps(anywhere) &&
            std::ranges::any_of(*reach, [&](const Rect& area) { return triangle.samples.Overlaps(area); })) {
            changed = Union(changed, triangle.box);
        }
    }
    return true;
}

// Batches are matched from both ends as triangles are. Those in between are paired by how they draw, in order, and
// compared as the matched ones are; one paired with none changed whole.
void PictureSketch::AddChangesBetween(const Part& last, const Part& next, Rect& changed) {
    if (last.header != next.header || !(last.viewport == next.viewport) || last.changesWhole || next.changesWhole) {
        changed = Union(changed, Union(last.viewport, next.viewport));
        return;
    }
    const auto alike = [](const Run& a, const Run& b) { return a.look == b.look; };
    const size_t shorter = std::min(last.runs.size(), next.runs.size());
    size_t begin = 0;
    while (begin < shorter && alike(last.runs[begin], next.runs[begin])) {
        AddChangesBetween(last.runs[begin], next.runs[begin], changed);
        ++begin;
    }
    size_t end = 0;
    while (end < shorter - begin &&
           alike(last.runs[last.runs.size() - 1 - end], next.runs[next.runs.size() - 1 - end])) {
        AddChangesBetween(last.runs[last.runs.size() - 1 - end], next.runs[next.runs.size() - 1 - end], changed);
        ++end;
    }
    AddChangesBetweenReordered(std::span(last.runs).subspan(begin, last.runs.size() - begin - end),
                               std::span(next.runs).subspan(begin, next.runs.size() - begin - end), changed);
}

// A list whose rows come and go regroups its batches: a batch of one picture moves past another that draws with a
// different look, and a batch's reach may span the screen. Where two paired batches come in the other order, only a
// pixel that both may reach can change, since elsewhere at most one of them is drawn.
void PictureSketch::AddChangesBetweenReordered(std::span<const Run> last, std::span<const Run> next, Rect& changed) {
    struct Pair {
        size_t last;
        size_t next;
        Rect reach;
    };
    std::vector<Pair> pairs;
    std::vector<bool> paired(last.size(), false);
    for (size_t n = 0; n < next.size(); ++n) {
        size_t match = 0;
        while (match < last.size() && (paired[match] || last[match].look != next[n].look)) {
            ++match;
        }
        if (match == last.size()) {
            AddChange(next[n], changed);
            continue;
        }
        paired[match] = true;
        AddChangesBetween(last[match], next[n], changed);
        pairs.push_back({match, n, Union(last[match].reach, next[n].reach)});
    }
    for (size_t l = 0; l < last.size(); ++l) {
        if (!paired[l]) {
            AddChange(last[l], changed);
        }
    }
    for (size_t a = 0; a < pairs.size(); ++a) {
        for (size_t b = a + 1; b < pairs.size(); ++b) {
            if ((pairs[a].last < pairs[b].last) != (pairs[a].next < pairs[b].next)) {
                changed = Union(changed, pairs[a].reach.Intersection(pairs[b].reach));
            }
        }
    }
}

Rect PictureSketch::ChangedSince(const PictureSketch& last) const {
    if (_size != last._size || _context != last._context || _context == 0 || _parts.size() != last._parts.size()) {
        return Whole();
    }
    Rect changed = kNothing;
    for (size_t i = 0; i < _parts.size(); ++i) {
        AddChangesBetween(last._parts[i], _parts[i], changed);
    }
    return changed.Intersection(Whole());
}

} // namespace velmora
