#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/PropertyBlock.h"

#include <memory>

namespace velmora {

class ShaderProgram;

/// A GLSL program from content, compiled when first drawn with; docs/content/art.md has the format. A material without
/// one uses the engine's standard shader, which batches across materials.
class Shader : public Asset {
public:
    static constexpr std::string_view kKind = "shader";
    static Ptr<Shader> Load(const AssetSource& source);

    /// An empty `vertexSource` stands for the usual projection.
    Shader(std::string vertexSource, std::string fragmentSource);
    ~Shader() override;

    /// A shader's name is its whole path. Absent when there is none.
    static Ptr<Shader> Find(std::string_view name);
    /// Values that every shader sees unless its material or renderer has its own.
    static PropertyBlock& Globals();

    ShaderProgram& Program() const { return *_program; }

private:
    std::unique_ptr<ShaderProgram> _program;
};

} // namespace velmora
