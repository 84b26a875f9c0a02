#pragma once

namespace velmora {

/// Owns one object of the drawing context. It is empty until first used, so that its owner needs no context to exist,
/// and becomes empty again when that context goes.
class GpuHandle {
public:
    enum class Kind { Texture, Buffer, VertexArray, Framebuffer, Renderbuffer, Program, Sampler };

    explicit GpuHandle(Kind kind) : _kind(kind) {}
    GpuHandle(const GpuHandle&) = delete;
    GpuHandle& operator=(const GpuHandle&) = delete;
    ~GpuHandle() { Release(); }

    /// Makes the object unless it exists. True when it is new, and so has yet to be filled.
    bool Create();
    void Release();
    bool Exists() const;
    unsigned Name() const { return _name; }

private:
    Kind _kind;
    unsigned _name = 0;
    int _context = 0;
};

} // namespace velmora
