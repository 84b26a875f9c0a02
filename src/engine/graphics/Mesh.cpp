/*
 * Holds a mesh's vertex lists and indices, and derives from them what drawing needs: bounds,
 * triangle runs, flat vertices and GPU buffers. These are made when first asked for and kept until
 * a setter that affects them calls Changed. The indices of all sub-meshes lie in one list, with a
 * table of ranges that stays empty while there is a single sub-mesh. Meshes come from packed
 * bytes, from the two built-in shapes, or from combining others, which goes through the same
 * setters.
 */
#include "engine/graphics/Mesh.h"

#include "engine/assets/ByteStream.h"

namespace velmora {
namespace {

constexpr uint32_t kHighest16BitIndex = 0xFFFF;

// The two pointers are declared last but have their initialisers run before the constructor's
// body, so both meshes exist when it fills them.
struct BuiltInMeshes {
    BuiltInMeshes() {
        quad->SetName("quad");
        quad->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
        quad->SetUvs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        // Both triangles run clockwise with x to the right and y up: bottom left, top left, top
        // right, then bottom left, top right, bottom right. Their normals come out as (0, 0, -1).
        quad->SetTriangles({0, 2, 3, 0, 3, 1});
        quad->RecalculateNormals();
        MakeSphere();
    }

    /// A ball of radius 0.5 in rings and segments, facing out, its texture wrapped round it once.
    void MakeSphere() {
        constexpr int kRings = 16;
        constexpr int kSegments = 32;
        std::vector<Vec3> vertices;
        std::vector<Vec3> normals;
        std::vector<Vec2> uvs;
        for (int ring = 0; ring <= kRings; ++ring) {
            const float theta = glm::pi<float>() * static_cast<float>(ring) / kRings;
            // One vertex more than there are segments: the last lies where the first does but has
            // u = 1 instead of 0, so that the texture does not run backwards across the seam. This
            // makes 17 rows of 33 vertices.
            for (int segment = 0; segment <= kSegments; ++segment) {
                const float phi = glm::two_pi<float>() * static_cast<float>(segment) / kSegments;
                const Vec3 normal(std::sin(theta) * std::cos(phi), std::cos(theta), std::sin(theta) * std::sin(phi));
                vertices.push_back(normal * 0.5f);
                normals.push_back(normal);
                uvs.emplace_back(static_cast<float>(segment) / kSegments, 1 - static_cast<float>(ring) / kRings);
            }
        }
        std::vector<uint32_t> indices;
        auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
            // The front of a triangle is the side that its corners go round clockwise.
            const Vec3 front = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
            // The sum of the corners points away from the centre, which is the origin. A negative
            // product means that the triangle faces inwards, and swapping two corners turns it
            // round.
            if (glm::dot(front, vertices[a] + vertices[b] + vertices[c]) < 0) {
                std::swap(b, c);
            }
            indices.insert(indices.end(), {a, b, c});
        };
        for (int ring = 0; ring < kRings; ++ring) {
            for (int segment = 0; segment < kSegments; ++segment) {
                // The cell's corner in this row, and the one below it in the next. Ring 1, segment
                // 2 gives a = 35 and b = 68.
                const auto a = static_cast<uint32_t>(ring * (kSegments + 1) + segment);
                const auto b = a + kSegments + 1;
                // At a pole a whole row of vertices falls on one point, so one of the cell's two
                // triangles would have no area. The first ring leaves out the upper one and the
                // last ring the lower one.
                if (ring > 0) {
                    add(a, b, a + 1);
                }
                if (ring + 1 < kRings) {
                    add(a + 1, b, b + 1);
                }
            }
        }
        sphere->SetName("sphere");
        sphere->SetVertices(std::move(vertices));
        sphere->SetNormals(std::move(normals));
        sphere->SetUvs(std::move(uvs));
        sphere->SetTriangles(std::move(indices));
    }

    Ptr<Mesh> quad = New<Mesh>();
    Ptr<Mesh> sphere = New<Mesh>();
};

Global<BuiltInMeshes> builtIn;

} // namespace

Ptr<Mesh> Mesh::Load(const AssetSource& source) {
    if (source.bytes.empty()) {
        // Without bytes the path must name a built-in mesh; any other gives null. The shared mesh
        // itself is returned, so changing it changes it for all who use it: change a clone.
        return source.path == Quad()->Name() ? Quad() : source.path == Sphere()->Name() ? Sphere() : nullptr;
    }
    Ptr<Mesh> mesh = Decode(source.bytes);
    mesh->SetName(source.Name());
    return mesh;
}

// Decode must read the lists in this order. Sub-mesh ranges, texture channels 1 to 3, tangents and
// bone weights are not packed, so a decoded mesh has one sub-mesh and none of those lists.
Bytes Mesh::Encode() const {
    ByteWriter writer;
    writer.WriteList(_vertices);
    writer.WriteList(_normals);
    writer.WriteList(_uvs);
    writer.WriteList(_colors);
    writer.WriteList(_triangles);
    return std::move(writer.bytes);
}

Ptr<Mesh> Mesh::Decode(ByteView bytes) {
    ByteReader reader(bytes);
    Ptr<Mesh> mesh = New<Mesh>();
    mesh->SetVertices(reader.ReadList<Vec3>("mesh"));
    mesh->SetNormals(reader.ReadList<Vec3>("mesh"));
    mesh->SetUvs(reader.ReadList<Vec2>("mesh"));
    mesh->SetColors(reader.ReadList<Color>("mesh"));
    mesh->SetTriangles(reader.ReadList<uint32_t>("mesh"));
    // A mesh without triangles is accepted. With some, their count of indices must also be a
    // multiple of three, as IsDrawable requires.
    if (!mesh->Triangles().empty() && !mesh->IsDrawable()) {
        throw std::out_of_range("A packed mesh names vertices that it does not have");
    }
    return mesh;
}

Ptr<Mesh> Mesh::Quad() {
    return builtIn->quad;
}

Ptr<Mesh> Mesh::Sphere() {
    return builtIn->sphere;
}

Ptr<Mesh> Mesh::Clone() const {
    Ptr<Mesh> copy = New<Mesh>();
    copy->SetName(Name());
    copy->SetVertices(_vertices);
    copy->SetNormals(_normals);
    copy->SetUvs(_uvs);
    copy->SetColors(_colors);
    copy->_moreUvs = _moreUvs;
    copy->_tangents = _tangents;
    copy->_boneWeights = _boneWeights;
    copy->_indexFormat = _indexFormat;
    copy->_readable = _readable;
    copy->SetTriangles(_triangles);
    // Must follow SetTriangles, which clears the ranges. Bounds, runs and buffers are not copied;
    // the clone makes its own when asked.
    copy->_subMeshes = _subMeshes;
    return copy;
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::move(vertices);
    Changed();
}

// The flat vertices need no reset here, as FlatVertices compares revisions. Code that writes the
// lists directly has to call this, or the old bounds and GPU copy stay in use.
void Mesh::Changed() {
    ++_revision;
    _bounds.reset();
    _runs.reset();
    _buffers.Release();
}

const Bounds& Mesh::GetBounds() const {
    if (!_bounds) {
        _bounds = Bounds::Around(_vertices);
    }
    return *_bounds;
}

const std::vector<TriangleRun>& Mesh::TriangleRuns() const {
    if (_runs) {
        return *_runs;
    }
    // Stored before the check, so that the empty answer for an undrawable mesh is kept too, until
    // the next change.
    _runs.emplace();
    if (!IsDrawable()) {
        return *_runs;
    }
    constexpr size_t kRunIndices = size_t{kTrianglesARun} * 3;
    // A run is 96 indices. A mesh of 70 triangles has 210, which gives runs starting at 0, 96 and
    // 192 with 96, 96 and 18 indices.
    for (size_t first = 0; first < _triangles.size(); first += kRunIndices) {
        const size_t end = std::min(_triangles.size(), first + kRunIndices);
        Vec3 min = _vertices[_triangles[first]];
        Vec3 max = min;
        for (size_t i = first + 1; i < end; ++i) {
            min = glm::min(min, _vertices[_triangles[i]]);
            max = glm::max(max, _vertices[_triangles[i]]);
        }
        _runs->push_back(
            {static_cast<uint32_t>(first), static_cast<uint32_t>(end - first), Bounds::FromMinMax(min, max)});
    }
    return *_runs;
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    _normals = std::move(normals);
    Changed();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    _uvs = std::move(uvs);
    Changed();
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    Changed();
}

void Mesh::SetTriangles(std::vector<uint32_t> indices) {
    // Taken before the list is moved from. Keeping the highest index lets IsDrawable check the
    // range without going through the indices each time.
    const uint32_t highest = indices.empty() ? 0 : std::ranges::max(indices);
    WidenFor(highest);
    _triangles = std::move(indices);
    _subMeshes.clear();
    _highestIndex = highest;
    Changed();
}

bool Mesh::IsDrawable() const {
    // For a quad the highest index is 3 and there are 4 vertices, so it passes. The vertices and
    // indices may be set in either order; the mesh is undrawable in between.
    return !_triangles.empty() && _triangles.size() % 3 == 0 && _highestIndex < _vertices.size();
}

void Mesh::RecalculateNormals() {
    if (!IsDrawable()) {
        return;
    }
    std::vector<Vec3> normals(_vertices.size());
    for (size_t i = 0; i < _triangles.size(); i += 3) {
        const uint32_t a = _triangles[i];
        const uint32_t b = _triangles[i + 1];
        const uint32_t c = _triangles[i + 2];
        // Its length is twice the triangle's area, so large faces count for more.
        const Vec3 face = glm::cross(_vertices[b] - _vertices[a], _vertices[c] - _vertices[a]);
        for (uint32_t corner : {a, b, c}) {
            normals[corner] += face;
        }
    }
    for (Vec3& normal : normals) {
        // A vertex that no triangle uses, or whose faces cancel out, keeps a zero normal, as
        // normalising a zero length would divide by zero.
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3();
    }
    SetNormals(std::move(normals));
}

void Mesh::WriteVertices(std::vector<Vertex>& vertices) const {
    vertices.clear();
    for (size_t i = 0; i < _vertices.size(); ++i) {
        // A list that is missing or too short is made up with default values, so there is one
        // entry for each vertex.
        vertices.push_back(
            {_vertices[i], i < _uvs.size() ? _uvs[i] : Vec2(), i < _colors.size() ? _colors[i] : Color()});
    }
}

// The span points either into scratch or into the mesh's own kept list. Use it before scratch is
// written again or the mesh changes.
std::span<const Vertex> Mesh::FlatVertices(std::vector<Vertex>& scratch) const {
    constexpr size_t kMostKept = 64;
    if (_vertices.size() > kMostKept) {
        WriteVertices(scratch);
        return scratch;
    }
    // Both revisions start at 0, which holds for a new mesh: it has no vertices and the kept list
    // is empty.
    if (_flatRevision != _revision) {
        WriteVertices(_flatVertices);
        _flatRevision = _revision;
    }
    return _flatVertices;
}

const GeometryBuffers& Mesh::Buffers() const {
    if (!_buffers.IsUploaded()) {
        std::vector<Vertex> vertices;
        WriteVertices(vertices);
        // Normals go along only when there is one for each vertex; otherwise an empty span is
        // passed. The indices of every sub-mesh are uploaded together, so a sub-mesh is drawn as a
        // range of them.
        _buffers.Upload(vertices, _triangles, _normals.size() == _vertices.size() ? _normals : std::span<const Vec3>());
    }
    return _buffers;
}

const std::vector<Vec2>& Mesh::Uvs(int channel) const {
    if (channel < 0 || channel >= kUvChannels) {
        throw std::out_of_range(Concat("A mesh has no texture channel ", channel));
    }
    // Channel 0 has its own list, so the others are shifted by one: channel 3 is _moreUvs[2].
    return channel == 0 ? _uvs : _moreUvs[channel - 1];
}

void Mesh::SetUvs(int channel, std::vector<Vec2> uvs) {
    if (channel < 0 || channel >= kUvChannels) {
        throw std::out_of_range(Concat("A mesh has no texture channel ", channel));
    }
    if (channel == 0) {
        SetUvs(std::move(uvs));
        return;
    }
    _moreUvs[channel - 1] = std::move(uvs);
    Changed();
}

// Does not call Changed: neither the bounds, the runs nor the uploaded vertices are made from
// tangents. The same holds for the bone weights below.
void Mesh::SetTangents(std::vector<Vec4> tangents) {
    _tangents = std::move(tangents);
}

void Mesh::SetBoneWeights(std::vector<BoneWeight> weights) {
    _boneWeights = std::move(weights);
}

void Mesh::SetSubMeshCount(int count) {
    count = std::max(1, count);
    std::vector<SubMesh> parts;
    std::vector<uint32_t> indices;
    for (int i = 0; i < count; ++i) {
        const size_t start = indices.size();
        // The table of ranges is replaced only after the loop, so SubMeshCount and Indices still
        // describe the old mesh here. With old sub-meshes of 6 and 3 indices, a count of 3 gives
        // (0, 6), (6, 3) and (9, 0), while a count of 1 drops the last 3.
        if (i < SubMeshCount()) {
            const std::span<const uint32_t> kept = Indices(i);
            indices.insert(indices.end(), kept.begin(), kept.end());
        }
        parts.push_back({start, indices.size() - start});
    }
    _triangles = std::move(indices);
    // A single sub-mesh is stored as no ranges at all, and Indices then returns the whole list.
    _subMeshes = count > 1 ? std::move(parts) : std::vector<SubMesh>();
    _highestIndex = _triangles.empty() ? 0 : std::ranges::max(_triangles);
    Changed();
}

// The span looks into the mesh's own list and is no longer valid once the indices are set again.
std::span<const uint32_t> Mesh::Indices(int subMesh) const {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        throw std::out_of_range(Concat("A mesh of ", SubMeshCount(), " sub-meshes has no sub-mesh ", subMesh));
    }
    if (_subMeshes.empty()) {
        return _triangles;
    }
    return std::span<const uint32_t>(_triangles).subspan(_subMeshes[subMesh].start, _subMeshes[subMesh].count);
}

void Mesh::SetTriangles(std::vector<uint32_t> indices, int subMesh) {
    if (subMesh < 0 || subMesh >= SubMeshCount()) {
        throw std::out_of_range(Concat("A mesh of ", SubMeshCount(), " sub-meshes has no sub-mesh ", subMesh));
    }
    if (SubMeshCount() == 1) {
        SetTriangles(std::move(indices));
        return;
    }
    WidenFor(indices.empty() ? 0 : std::ranges::max(indices));
    std::vector<uint32_t> all;
    std::vector<SubMesh> parts;
    // The whole list is rebuilt, since a part of another length moves those after it. Replacing
    // the first of two parts of 6 and 3 indices by 12 turns the ranges into (0, 12) and (12, 3).
    for (int i = 0; i < SubMeshCount(); ++i) {
        const size_t start = all.size();
        if (i == subMesh) {
            all.insert(all.end(), indices.begin(), indices.end());
        } else {
            const std::span<const uint32_t> kept = Indices(i);
            all.insert(all.end(), kept.begin(), kept.end());
        }
        parts.push_back({start, all.size() - start});
    }
    _triangles = std::move(all);
    _subMeshes = std::move(parts);
    // Taken from all parts, as the highest index may have been in the part just replaced.
    _highestIndex = _triangles.empty() ? 0 : std::ranges::max(_triangles);
    Changed();
}

// Only ever widens. Setting smaller indices later leaves the format at 32 bits until
// SetIndexFormat narrows it.
void Mesh::WidenFor(uint32_t highestIndex) {
    // Sixteen bits would wrap such an index round to another vertex.
    if (highestIndex > kHighest16BitIndex) {
        _indexFormat = IndexFormat::UInt32;
    }
}

void Mesh::SetIndexFormat(IndexFormat format) {
    // 65,535 still fits; 65,536 is the first index that does not.
    if (format == IndexFormat::UInt16 && _highestIndex > kHighest16BitIndex) {
        throw std::invalid_argument(Concat("A mesh that names vertex ", _highestIndex, " needs 32-bit indices"));
    }
    _indexFormat = format;
}

namespace {

/// Appends a piece's list, or zeros when the piece has none, so that the lists stay a vertex long.
template <class T>
void AppendOrFill(std::vector<T>& into, const std::vector<T>& from, size_t vertexCount, bool wanted,
                  const std::function<T(const T&)>& change) {
    // When no piece has the list, the combined mesh gets an empty one instead of one full of
    // zeros.
    if (!wanted) {
        return;
    }
    // A list of the wrong length counts as missing, the same test that CombineMeshes uses to
    // decide whether the list is wanted.
    if (from.size() != vertexCount) {
        into.resize(into.size() + vertexCount, T{});
        return;
    }
    for (const T& item : from) {
        into.push_back(change(item));
    }
}

} // namespace

// Everything is built in local lists before the mesh is touched, so the mesh may be one of its own
// pieces, and a sub-mesh number that Indices rejects leaves it as it was. Pieces without a mesh
// are skipped.
void Mesh::CombineMeshes(std::span<const CombineInstance> pieces, bool mergeSubMeshes) {
    bool hasNormals = false;
    bool hasColors = false;
    bool hasTangents = false;
    bool hasBones = false;
    std::array<bool, kUvChannels> hasUvs{};
    size_t vertexCount = 0;
    // The first pass finds which lists at least one piece has in full. A mesh without vertices
    // does not count, or its empty lists would pass as complete.
    for (const CombineInstance& piece : pieces) {
        if (!piece.mesh) {
            continue;
        }
        const Mesh& mesh = *piece.mesh;
        const size_t count = mesh._vertices.size();
        vertexCount += count;
        hasNormals = hasNormals || (count > 0 && mesh._normals.size() == count);
        hasColors = hasColors || (count > 0 && mesh._colors.size() == count);
        hasTangents = hasTangents || (count > 0 && mesh._tangents.size() == count);
        hasBones = hasBones || (count > 0 && mesh._boneWeights.size() == count);
        for (int channel = 0; channel < kUvChannels; ++channel) {
            hasUvs[channel] = hasUvs[channel] || (count > 0 && mesh.Uvs(channel).size() == count);
        }
    }

    std::vector<Vec3> vertices;
    std::vector<Vec3> normals;
    std::vector<Color> colors;
    std::vector<Vec4> tangents;
    std::vector<BoneWeight> bones;
    std::array<std::vector<Vec2>, kUvChannels> uvs;
    std::vector<std::vector<uint32_t>> subMeshes;
    for (const CombineInstance& piece : pieces) {
        if (!piece.mesh) {
            continue;
        }
        const Mesh& mesh = *piece.mesh;
        const std::span<const uint32_t> pieceIndices = mesh.Indices(piece.subMesh);
        // The piece's indices are moved up by the vertices already there: for a second quad, base
        // is 4 and 0, 2, 3 become 4, 6, 7. All of the mesh's vertices are added even when only one
        // sub-mesh is taken.
        const auto base = static_cast<uint32_t>(vertices.size());
        const size_t count = mesh._vertices.size();
        const Mat4& matrix = piece.transform;
        const glm::mat3 turn(matrix);
        // The inverse transpose keeps normals at right angles to the surface under uneven scaling.
        // With x doubled, the slope (1, -1, 0) becomes (2, -1, 0) and its normal (1, 1, 0) becomes
        // (0.5, 1, 0) before normalising. Tangents lie in the surface, so they take the plain
        // matrix.
        const glm::mat3 normalTurn = glm::transpose(glm::inverse(turn));
        for (const Vec3& vertex : mesh._vertices) {
            const Vec4 placed = matrix * Vec4(vertex, 1);
            // Matters only for a projecting matrix; moving, turning and scaling leave w at 1.
            vertices.push_back(Vec3(placed) / (placed.w != 0 ? placed.w : 1.f));
        }
        AppendOrFill<Vec3>(normals, mesh._normals, count, hasNormals,
                           [&](const Vec3& normal) { return Normalized(normalTurn * normal); });
        AppendOrFill<Color>(colors, mesh._colors, count, hasColors, [](const Color& color) { return color; });
        AppendOrFill<Vec4>(tangents, mesh._tangents, count, hasTangents,
                           [&](const Vec4& tangent) { return Vec4(Normalized(turn * Vec3(tangent)), tangent.w); });
        AppendOrFill<BoneWeight>(bones, mesh._boneWeights, count, hasBones,
                                 [](const BoneWeight& weight) { return weight; });
        for (int channel = 0; channel < kUvChannels; ++channel) {
            AppendOrFill<Vec2>(uvs[channel], mesh.Uvs(channel), count, hasUvs[channel],
                               [](const Vec2& uv) { return uv; });
        }
        // When merging, only the first piece opens a list and the others add to it; otherwise each
        // piece opens its own.
        if (subMeshes.empty() || !mergeSubMeshes) {
            subMeshes.emplace_back();
        }
        for (uint32_t index : pieceIndices) {
            subMeshes.back().push_back(base + index);
        }
    }

    // Goes by the vertices, not the indices: 70,000 vertices give 69,999 and so 32 bits, even if
    // no triangle uses the last ones.
    WidenFor(vertexCount > 0 ? static_cast<uint32_t>(vertexCount - 1) : 0);
    // Clears the old triangles first. With no pieces, SetSubMeshCount below still makes one
    // sub-mesh, and would fill it with the indices of the old first one.
    SetTriangles({});
    SetVertices(std::move(vertices));
    SetNormals(std::move(normals));
    SetColors(std::move(colors));
    SetTangents(std::move(tangents));
    SetBoneWeights(std::move(bones));
    for (int channel = 0; channel < kUvChannels; ++channel) {
        SetUvs(channel, std::move(uvs[channel]));
    }
    // The sub-meshes have to exist before they are filled, as SetTriangles throws on a number
    // beyond the count.
    SetSubMeshCount(static_cast<int>(subMeshes.size()));
    for (size_t i = 0; i < subMeshes.size(); ++i) {
        SetTriangles(std::move(subMeshes[i]), static_cast<int>(i));
    }
}

} // namespace velmora
