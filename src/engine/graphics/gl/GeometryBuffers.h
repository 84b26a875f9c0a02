#pragma once

#include "engine/graphics/Vertex.h"
#include "engine/graphics/gl/GpuHandle.h"

#include <span>

namespace velmora {

/// Vertices and indices on the GPU.
class GeometryBuffers {
public:
    bool IsUploaded() const { return _layout.Exists(); }
    /// `normals` is empty, or has an entry a vertex.
    void Upload(std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                std::span<const Vec3> normals = {});
    void Release();
    void Draw(uint32_t firstIndex, uint32_t indexCount) const;

private:
    GpuHandle _layout{GpuHandle::Kind::VertexArray};
    GpuHandle _vertices{GpuHandle::Kind::Buffer};
    GpuHandle _normals{GpuHandle::Kind::Buffer};
    GpuHandle _indices{GpuHandle::Kind::Buffer};
};

} // namespace velmora
