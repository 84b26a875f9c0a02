#include "engine/graphics/Mesh.h"

#include "engine/assets/ByteStream.h"

namespace velmora {
namespace {

struct BuiltInMeshes {
    BuiltInMeshes() {
        quad->SetName("quad");
        quad->SetVertices({{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}});
        quad->SetUvs({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
        quad->SetTriangles({0, 2, 3, 0, 3, 1});
        quad->RecalculateNormals();
    }

    Ptr<Mesh> quad = New<Mesh>();
};

Global<BuiltInMeshes> builtIn;

template <class T>
void WriteList(ByteWriter& writer, const std::vector<T>& items) {
    writer.WriteBytes({reinterpret_cast<const uint8_t*>(items.data()), items.size() * sizeof(T)});
}

template <class T>
std::vector<T> ReadList(ByteReader& reader) {
    const ByteView bytes = reader.ReadBytes();
    if (bytes.size() % sizeof(T) != 0) {
        throw std::out_of_range("A packed mesh is damaged");
    }
    std::vector<T> items(bytes.size() / sizeof(T));
    std::memcpy(items.data(), bytes.data(), bytes.size());
    return items;
}

} // namespace

Ptr<Mesh> Mesh::Load(const AssetSource& source) {
    if (source.bytes.empty()) {
        return source.path == Quad()->Name() ? Quad() : nullptr;
    }
    Ptr<Mesh> mesh = Decode(source.bytes);
    mesh->SetName(source.Name());
    return mesh;
}

Bytes Mesh::Encode() const {
    ByteWriter writer;
    WriteList(writer, _vertices);
    WriteList(writer, _normals);
    WriteList(writer, _uvs);
    WriteList(writer, _colors);
    WriteList(writer, _triangles);
    return std::move(writer.bytes);
}

Ptr<Mesh> Mesh::Decode(ByteView bytes) {
    ByteReader reader(bytes);
    Ptr<Mesh> mesh = New<Mesh>();
    mesh->SetVertices(ReadList<Vec3>(reader));
    mesh->SetNormals(ReadList<Vec3>(reader));
    mesh->SetUvs(ReadList<Vec2>(reader));
    mesh->SetColors(ReadList<Color>(reader));
    mesh->SetTriangles(ReadList<uint32_t>(reader));
    if (!mesh->Triangles().empty() && !mesh->IsDrawable()) {
        throw std::out_of_range("A packed mesh names vertices that it does not have");
    }
    return mesh;
}

Ptr<Mesh> Mesh::Quad() {
    return builtIn->quad;
}

Ptr<Mesh> Mesh::Clone() const {
    Ptr<Mesh> copy = New<Mesh>();
    copy->SetName(Name());
    copy->SetVertices(_vertices);
    copy->SetNormals(_normals);
    copy->SetUvs(_uvs);
    copy->SetColors(_colors);
    copy->SetTriangles(_triangles);
    return copy;
}

void Mesh::SetVertices(std::vector<Vec3> vertices) {
    _vertices = std::move(vertices);
    _buffers.Release();
}

void Mesh::SetNormals(std::vector<Vec3> normals) {
    _normals = std::move(normals);
    _buffers.Release();
}

void Mesh::SetUvs(std::vector<Vec2> uvs) {
    _uvs = std::move(uvs);
    _buffers.Release();
}

void Mesh::SetColors(std::vector<Color> colors) {
    _colors = std::move(colors);
    _buffers.Release();
}

void Mesh::SetTriangles(std::vector<uint32_t> indices) {
    _triangles = std::move(indices);
    _highestIndex = _triangles.empty() ? 0 : std::ranges::max(_triangles);
    _buffers.Release();
}

bool Mesh::IsDrawable() const {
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
        normal = glm::length(normal) > 0 ? glm::normalize(normal) : Vec3();
    }
    SetNormals(std::move(normals));
}

void Mesh::WriteVertices(std::vector<Vertex>& vertices) const {
    vertices.clear();
    for (size_t i = 0; i < _vertices.size(); ++i) {
        vertices.push_back(
            {_vertices[i], i < _uvs.size() ? _uvs[i] : Vec2(), i < _colors.size() ? _colors[i] : Color()});
    }
}

const GeometryBuffers& Mesh::Buffers() const {
    if (!_buffers.IsUploaded()) {
        std::vector<Vertex> vertices;
        WriteVertices(vertices);
        _buffers.Upload(vertices, _triangles, _normals.size() == _vertices.size() ? _normals : std::span<const Vec3>());
    }
    return _buffers;
}

} // namespace velmora
