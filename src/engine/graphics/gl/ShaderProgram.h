#pragma once

#include "engine/graphics/PropertyBlock.h"
#include "engine/graphics/gl/GpuHandle.h"

#include <memory>
#include <span>
#include <vector>

namespace velmora {

class Texture;

/// Where every vertex shader finds its inputs.
enum class VertexAttribute { Position, Uv, Color, Shape, Additive, Overlay, Normal };

/// A linked pair of GLSL ES 3.00 shaders. The sources leave out the version line and the vertex inputs.
class ShaderProgram {
public:
    ShaderProgram(std::string vertexSource, std::string fragmentSource);

    /// Compiles on first use. False, with the reason logged once, when that failed.
    bool Use();
    /// Gives each uniform the value of its name from the first block that has it, or else zero or a white texture.
    /// Null blocks are passed over.
    void SetUniforms(std::span<const PropertyBlock* const> blocks);
    /// Adds the textures that `SetUniforms` binds from these blocks, compiling first if need be; none when that failed.
    void AddTexturesRead(std::span<const PropertyBlock* const> blocks, std::vector<Texture*>& into);

    /// The fragment shader reads the texture `second` wherever and however it reads `first`: drawn with one texture
    /// for both, the program of `VariantFor` reads it once.
    void SetReadsAlike(std::string first, std::string second);
    /// This program, or, when the blocks give the two textures that it reads alike one and the same texture, its
    /// variant that reads that texture once; the picture is the same.
    ShaderProgram& VariantFor(std::span<const PropertyBlock* const> blocks);

private:
    struct Uniform {
        std::string name;
        int location;
        unsigned type;
    };

    bool Link();
    bool Attach(unsigned stage, const std::string& source);
    void ListUniforms();

    std::string _vertexSource;
    std::string _fragmentSource;
    GpuHandle _program{GpuHandle::Kind::Program};
    bool _linked = false;
    std::vector<Uniform> _uniforms;
    std::string _readFirst;
    std::string _readSecond;
    /// Made when first needed.
    std::unique_ptr<ShaderProgram> _readOnce;
};

} // namespace velmora
