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
    /// Switches that every shader may be told of; they change nothing that the engine draws itself.
    static void EnableKeyword(std::string_view keyword);
    static void DisableKeyword(std::string_view keyword);
    static bool IsKeywordEnabled(std::string_view keyword);

    ShaderProgram& Program() const { return *_program; }
    /// Whether it reads the time, so that what it draws changes while nothing else does.
    bool FollowsTime() const { return _followsTime; }

    /// As a camera's replacement, the shader draws the surfaces whose materials have one of these render types
    /// ("Opaque", "Transparent" or a material's own `renderType`), and leaves the others out.
    const std::vector<std::string>& RenderTypes() const { return _renderTypes; }
    void SetRenderTypes(std::vector<std::string> types) { _renderTypes = std::move(types); }
    bool Replaces(std::string_view renderType) const;

private:
    std::unique_ptr<ShaderProgram> _program;
    bool _followsTime;
    std::vector<std::string> _renderTypes{"Opaque"};
};

} // namespace velmora
