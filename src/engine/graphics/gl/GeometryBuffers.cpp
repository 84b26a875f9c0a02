/*
 * Copies vertex and index data to GL buffers and records, in a vertex array, how shaders read
 * them. A later draw needs to bind only that vertex array; uploading again replaces the contents,
 * and releasing empties the handles until the next upload.
 */
#include "engine/graphics/gl/GeometryBuffers.h"

#include "engine/graphics/gl/ShaderProgram.h"

#include <epoxy/gl.h>

namespace velmora {
namespace {

template <class T>
void Fill(GpuHandle& buffer, GLenum target, std::span<const T> items) {
    buffer.Create();
    glBindBuffer(target, buffer.Name());
    glBufferData(target, static_cast<GLsizeiptr>(items.size_bytes()), items.data(), GL_DYNAMIC_DRAW);
}

void Describe(VertexAttribute attribute, int floats, int stride, size_t offset) {
    const auto location = static_cast<GLuint>(attribute);
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, floats, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
}

} // namespace

void GeometryBuffers::Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                             std::span<const Vec3> normals) {
    _layout.Create();
    // Bound first, because the index buffer and the attribute layout are recorded in whichever
    // vertex array is bound.
    glBindVertexArray(_layout.Name());
    Fill(_indices, GL_ELEMENT_ARRAY_BUFFER, indices);
    Fill(_vertices, GL_ARRAY_BUFFER, vertices);
    Describe(VertexAttribute::Position, 3, sizeof(Vertex), offsetof(Vertex, position));
    Describe(VertexAttribute::Uv, 2, sizeof(Vertex), offsetof(Vertex, uv));
    Describe(VertexAttribute::Color, 4, sizeof(Vertex), offsetof(Vertex, color));
    // Four floats from one offset: edge, outline, softness and grey must stay adjacent and in this
    // order in Shading.
    Describe(VertexAttribute::Shape, 4, sizeof(Vertex), offsetof(Vertex, shading.edge));
    Describe(VertexAttribute::Additive, 1, sizeof(Vertex), offsetof(Vertex, shading.additive));
    Describe(VertexAttribute::Overlay, 4, sizeof(Vertex), offsetof(Vertex, shading.overlay));
    if (normals.empty()) {
        // An earlier upload may have had normals, which must not be read for these vertices.
        glDisableVertexAttribArray(static_cast<GLuint>(VertexAttribute::Normal));
        return;
    }
    Fill(_normals, GL_ARRAY_BUFFER, normals);
    Describe(VertexAttribute::Normal, 3, sizeof(Vec3), 0);
}

void GeometryBuffers::Release() {
    for (GpuHandle* handle : {&_layout, &_vertices, &_normals, &_indices}) {
        handle->Release();
    }
}

// The offset into the index buffer is in bytes: a first index of 6 starts at byte 24.
void GeometryBuffers::Draw(uint32_t firstIndex, uint32_t indexCount) const {
    glBindVertexArray(_layout.Name());
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(uint32_t)));
}

} // namespace velmora
