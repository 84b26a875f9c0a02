#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/Bounds.h"
#include "engine/graphics/gl/GeometryBuffers.h"

namespace velmora {

/// Triangles, clockwise seen from the front. Each list other than the vertices is empty or has an entry a vertex.
class Mesh : public Asset {
public:
    static constexpr std::string_view kKind = "mesh";
    /// A mesh that the content build made, or the built-in "quad".
    static Ptr<Mesh> Load(const AssetSource& source);
    /// The packed form that Load reads. Throws std::out_of_range on bytes that end early.
    Bytes Encode() const;
    static Ptr<Mesh> Decode(ByteView bytes);

    /// The shared unit quad, facing the viewer: bottom left, bottom right, top left, top right. In content: "quad".
    static Ptr<Mesh> Quad();

    Ptr<Mesh> Clone() const;

    const std::vector<Vec3>& Vertices() const { return _vertices; }
    const std::vector<Vec3>& Normals() const { return _normals; }
    const std::vector<Vec2>& Uvs() const { return _uvs; }
    const std::vector<Color>& Colors() const { return _colors; }
    const std::vector<uint32_t>& Triangles() const { return _triangles; }
    int VertexCount() const { return static_cast<int>(_vertices.size()); }

    void SetVertices(std::vector<Vec3> vertices);
    void SetNormals(std::vector<Vec3> normals);
    void SetUvs(std::vector<Vec2> uvs);
    void SetColors(std::vector<Color> colors);
    void SetTriangles(std::vector<uint32_t> indices);

    /// Always follows the vertices.
    Bounds GetBounds() const { return Bounds::Around(_vertices); }
    void RecalculateNormals();

    /// For drawing: whether every index names a vertex, the vertices as flat geometry, and the copy on the GPU.
    bool IsDrawable() const;
    void WriteVertices(std::vector<Vertex>& vertices) const;
    const GeometryBuffers& Buffers() const;

private:
    std::vector<Vec3> _vertices;
    std::vector<Vec3> _normals;
    std::vector<Vec2> _uvs;
    std::vector<Color> _colors;
    std::vector<uint32_t> _triangles;
    uint32_t _highestIndex = 0;
    mutable GeometryBuffers _buffers;
};

} // namespace velmora
