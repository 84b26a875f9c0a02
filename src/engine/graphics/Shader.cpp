/*
 * Builds shaders from content files and keeps the values and keywords that all shaders share. Load
 * gathers the stage sources from the node tree, constructs the shader, and then applies the
 * optional render types and texture pair. The constructor passes the sources on to a ShaderProgram
 * and notes whether they mention the time. Globals and keywords live for the whole process, apart
 * from any one shader.
 */
#include "engine/graphics/Shader.h"

#include "engine/assets/Assets.h"
#include "engine/assets/XmlAsset.h"
#include "engine/core/Strings.h"
#include "engine/graphics/gl/ShaderProgram.h"

namespace velmora {
namespace {

/// The uniform through which the draw pass hands a shader the time.
constexpr std::string_view kTimeProperty = "_Time";

// Used when a shader brings no vertex stage, so its outputs are the names a fragment stage can
// read. _MainTexRect holds an offset and a size: with (0.5, 0, 0.5, 1), a `u` from 0 to 1 becomes
// 0.5 to 1.
constexpr const char* kUsualVertexShader = R"(
uniform mat4 _ObjectToWorld;
uniform vec4 _Tint;
uniform vec4 _MainTexRect;
out vec2 vUv;
out vec4 vColor;
out vec3 vPosition;
out vec3 vNormal;
void main() {
    vec4 position = _ObjectToWorld * vec4(aPosition, 1.0);
    gl_Position = _ViewProjection * position;
    vUv = _MainTexRect.xy + aUv * _MainTexRect.zw;
    vColor = aColor * _Tint;
    vPosition = position.xyz;
    vNormal = mat3(_ObjectToWorld) * aNormal;
})";

Global<PropertyBlock> globals;
Global<std::set<std::string, std::less<>>> keywords;

} // namespace

Ptr<Shader> Shader::Load(const AssetSource& source) {
    const Ptr<Node> node = source.Tree();
    node->AllowOnly("renderTypes readsAlike");
    std::string vertex;
    std::string fragment;
    for (const Ptr<Node>& stage : node->children) {
        if (stage->name != "Vertex" && stage->name != "Fragment") {
            // Stages of the same kind are joined in the order they stand in.
            stage->Fail("a shader holds <Vertex> and <Fragment>");
        }
        (stage->name == "Vertex" ? vertex : fragment) += stage->text;
    }
    if (fragment.empty()) {
        node->Fail("a shader needs a <Fragment>");
    }
    Ptr<Shader> shader = New<Shader>(std::move(vertex), std::move(fragment));
    shader->SetName(source.path);
    if (node->Has("renderTypes")) {
        shader->SetRenderTypes(SplitWords(node->Text("renderTypes")));
    }
    if (node->Has("readsAlike")) {
        std::vector<std::string> names = SplitWords(node->Text("readsAlike"));
        const auto isName = [](const std::string& name) {
            return !name.empty() && !std::isdigit(static_cast<unsigned char>(name.front())) &&
                   std::ranges::all_of(name,
                                       [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
        };
        // Each must look like a GLSL identifier: letters, digits and underscores, not starting
        // with a digit.
        if (names.size() != 2 || !std::ranges::all_of(names, isName)) {
            node->Fail("readsAlike names two textures of the fragment shader");
        }
        shader->Program().SetReadsAlike(std::move(names[0]), std::move(names[1]));
    }
    return shader;
}

Shader::Shader(std::string vertexSource, std::string fragmentSource)
    : _followsTime(ContainsText(vertexSource, kTimeProperty) || ContainsText(fragmentSource, kTimeProperty)) {
    _program = std::make_unique<ShaderProgram>(vertexSource.empty() ? kUsualVertexShader : std::move(vertexSource),
                                               std::move(fragmentSource));
}

Shader::~Shader() = default;

bool Shader::Replaces(std::string_view renderType) const {
    return std::ranges::find(_renderTypes, renderType) != _renderTypes.end();
}

Ptr<Shader> Shader::Find(std::string_view name) {
    return Assets::Load<Shader>(name);
}

PropertyBlock& Shader::Globals() {
    return *globals;
}

void Shader::EnableKeyword(std::string_view keyword) {
    keywords->emplace(keyword);
}

void Shader::DisableKeyword(std::string_view keyword) {
    // Looks the keyword up without building a string; one that is not enabled is ignored.
    if (const auto found = keywords->find(keyword); found != keywords->end()) {
        keywords->erase(found);
    }
}

bool Shader::IsKeywordEnabled(std::string_view keyword) {
    return keywords->contains(keyword);
}

XML_ASSET(Shader, "Shader");

} // namespace velmora
