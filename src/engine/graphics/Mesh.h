#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Bounds.h"
#include "engine/graphics/gl/GeometryBuffers.h"

namespace velmora {

class Mesh;

/// How wide a mesh's indices are on the GPU. A 16-bit mesh can name only the first 65,536 vertices.
enum class IndexFormat : uint8_t { UInt16, UInt32 };

/// Four bones and how much each moves a vertex.
struct BoneWeight {
    std::array<int, 4> bones{};
    std::array<float, 4> weights{};
    bool operator==(const BoneWeight&) const = default;
};

/// One piece of a combination: a sub-mesh of a mesh, placed by a matrix.
struct CombineInstance {
    Ptr<Mesh> mesh;
    int subMesh = 0;
    Mat4 transform{1};
};

/// Consecutive triangles of a mesh, as a range of its indices, and the box round their corners.
struct TriangleRun {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    Bounds bounds;
};

/// Triangles, clockwise seen from the front. Each list other than the vertices is empty or has an entry a vertex.
/// The indices are split into sub-meshes, each drawn with a material of its own; a mesh has at least one.
class Mesh : public Asset {
public:
    static constexpr std::string_view kKind = "mesh";
    /// A mesh that the content build made, or the built-in "quad" or "sphere".
    static Ptr<Mesh> Load(const AssetSource& source);
    /// The packed form that Load reads. Throws std::out_of_range on bytes that end early.
    Bytes Encode() const;
    static Ptr<Mesh> Decode(ByteView bytes);

    /// The shared unit quad, facing the viewer: bottom left, bottom right, top left, top right. In content: "quad".
    static Ptr<Mesh> Quad();
    /// The shared ball of radius 0.5 round the origin, facing out. In content: "sphere".
    static Ptr<Mesh> Sphere();

    Ptr<Mesh> Clone() const;

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    const std::vector<Color>& Colors() const { return _colors; }
    /// The indices of every sub-mesh, one after the other.
    const std::vector<uint32_t>& Triangles() const { return _triangles; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }
    static constexpr int kUvChannels = 4;
    /// Texture channels 0 to 3; throws std::out_of_range on another.
    const std::vector<Vec2>& Uvs(int channel) const;
    const std::vector<Vec4>& Tangents() const { return _tangents; }
    const std::vector<BoneWeight>& BoneWeights() const { return _boneWeights; }

    int SubMeshCount() const { return std::max(1, static_cast<int>(_subMeshes.size())); }
    /// Keeps the first sub-meshes' indices, and adds empty ones.
    void SetSubMeshCount(int count);
    /// Throws std::out_of_range on a sub-mesh that the mesh does not have.
    std::span<const uint32_t> Indices(int subMesh) const;
    void SetTriangles(std::vector<uint32_t> indices, int subMesh);

    IndexFormat GetIndexFormat() const { return _indexFormat; }
    /// Throws std::invalid_argument when the indices would not fit.
    void SetIndexFormat(IndexFormat format);
    /// Whether the CPU copy is kept. Content may ask for meshes that the game reads.
    bool IsReadable() const { return _readable; }
    void SetReadable(bool readable) { _readable = readable; }

    /// Replaces this mesh by the pieces, each moved by its matrix (normals and tangents turned with it). One sub-mesh
    /// in all, or one a piece. A list that only some pieces have is filled with zeros for the others. Widens the
    /// indices to 32 bits when the vertices need it.
    void CombineMeshes(std::span<const CombineInstance> pieces, bool mergeSubMeshes = true);

    void SetVertices(std::vector<Vec3> vertices);
    void SetNormals(std::vector<Vec3> normals);
    void SetUvs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Color> colors);
    /// Makes the mesh one sub-mesh. Widens the indices to 32 bits when one of them needs it.
    void SetTriangles(std::vector<uint32_t> indices);
    void SetUvs(int channel, std::vector<Vec2> uvs);
    void SetTangents(std::vector<Vec4> tangents);
    void SetBoneWeights(std::vector<BoneWeight> weights);

    /// Always follows the vertices.
    const Bounds& GetBounds() const;
    /// How many triangles a run holds, the last excepted. Meshes are made in an order that keeps neighbours together
    /// (a plant's pieces as they were placed, a piece's outline as it goes round), so that a run covers a small part
    /// of its mesh; each stretch of runs that a view keeps is a draw of its own.
    static constexpr uint32_t kTrianglesARun = 32;
    /// Every triangle in order, in runs, each with its box, so that a view can leave out the runs that it cannot
    /// show; none unless the mesh is drawable. Always follows the vertices and indices.
    const std::vector<TriangleRun>& TriangleRuns() const;
    void RecalculateNormals();

    /// For drawing: whether every index names a vertex, the vertices as flat geometry, and the copy on the GPU.
    bool IsDrawable() const;
    void WriteVertices(std::vector<Vertex>& vertices) const;
    /// The same, kept until the mesh changes while it is small, so that a quad that every piece of a board draws is
    /// written once; a larger mesh is written into `scratch`, as it is seldom drawn from the CPU.
    std::span<const Vertex> FlatVertices(std::vector<Vertex>& scratch) const;
    const GeometryBuffers& Buffers() const;
    /// Counts the changes, so that a picture drawn from the mesh can tell that it is out of date.
    uint64_t Revision() const { return _revision; }

private:
    void WidenFor(uint32_t highestIndex);
    /// After any change of the vertices or indices.
    void Changed();

    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<uint32_t> _triangles;
    /// Texture channels 1 to 3.
    std::array<std::vector<Vec2>, kUvChannels - 1> _moreUvs;
    std::vector<Vec4> _tangents;
    std::vector<BoneWeight> _boneWeights;
    struct SubMesh {
        size_t start = 0;
        size_t count = 0;
    };
    /// Empty while the mesh is one sub-mesh.
    std::vector<SubMesh> _subMeshes;
    IndexFormat _indexFormat = IndexFormat::UInt16;
    bool _readable = true;
    uint32_t _highestIndex = 0;
    mutable GeometryBuffers _buffers;
    /// Worked out when first asked for after the vertices change: every camera asks each frame.
    mutable std::optional<Bounds> _bounds;
    mutable std::optional<std::vector<TriangleRun>> _runs;
    mutable std::vector<Vertex> _flatVertices;
    mutable uint64_t _flatRevision = 0;
    uint64_t _revision = 0;
};

} // namespace velmora
