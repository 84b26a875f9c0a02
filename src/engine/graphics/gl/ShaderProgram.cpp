/*
 * Compiles GLSL sources on first use and feeds the program's uniforms from property blocks.
 * Linking lists the active uniforms once; setting them, and listing the textures read, then walk
 * that list and look each name up in the blocks. A variant with fewer texture reads can stand in
 * when two names hold the same texture. Choose the variant first, then call Use, then SetUniforms,
 * since uniforms go to the program in use.
 */
#include "engine/graphics/gl/ShaderProgram.h"

#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

#include <epoxy/gl.h>
#include <regex>

namespace velmora {
namespace {

// The version directive must open the source, and fragment shaders in GLSL ES have no default
// float precision.
constexpr std::string_view kPreamble = "#version 300 es\nprecision highp float;\n";

// In the order of VertexAttribute.
constexpr std::string_view kVertexInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec4 aShape;
layout(location = 4) in float aAdditive;
layout(location = 5) in vec4 aOverlay;
layout(location = 6) in vec3 aNormal;
uniform mat4 _ViewProjection;
)";

constexpr std::string_view kFragmentOutput = "out vec4 outColor;\n";
constexpr int kTextLimit = 2048;

// The first block that has the name wins; null blocks, such as that of a batch without a material,
// are skipped.
const PropertyBlock::Value* FindFirst(std::span<const PropertyBlock* const> blocks, std::string_view name) {
    for (const PropertyBlock* block : blocks) {
        if (const PropertyBlock::Value* value = block ? block->Find(name) : nullptr) {
            return value;
        }
    }
    return nullptr;
}

template <class T>
T ValueAs(const PropertyBlock::Value* value) {
    // std::get_if gives null for a null pointer as well as for another type, so both a missing and
    // a mismatched value become the default.
    const T* held = std::get_if<T>(value);
    return held ? *held : T{};
}

// A sprite stands for its texture, and a value with neither a sprite nor a texture becomes the
// white texture.
Ptr<Texture> TextureOf(const PropertyBlock::Value* value) {
    if (Ptr<Sprite> sprite = ValueAs<Ptr<Sprite>>(value)) {
        return sprite->GetTexture();
    }
    Ptr<Texture> texture = ValueAs<Ptr<Texture>>(value);
    return texture ? texture : Texture::White();
}

} // namespace

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

void ShaderProgram::SetReadsAlike(std::string first, std::string second) {
    _readFirst = std::move(first);
    _readSecond = std::move(second);
    // Built with the earlier names, so it is made again when next needed.
    _readOnce.reset();
}

ShaderProgram& ShaderProgram::VariantFor(std::span<const PropertyBlock* const> blocks) {
    // Textures are compared after the sprite and white fallbacks, so a sprite and its own texture
    // count as the same.
    if (_readFirst.empty() || TextureOf(FindFirst(blocks, _readFirst)) != TextureOf(FindFirst(blocks, _readSecond))) {
        return *this;
    }
    if (!_readOnce) {
        // The second texture's reads become reads of the first, which the compiler then makes once.
        const std::regex read(Concat(R"(texture\s*\(\s*)", _readSecond, R"(\s*,)"));
        // For first name A and second name B, "texture ( B ," turns into "texture(A,".
        _readOnce = std::make_unique<ShaderProgram>(
            _vertexSource, std::regex_replace(_fragmentSource, read, Concat("texture(", _readFirst, ",")));
    }
    return *_readOnce;
}

bool ShaderProgram::Use() {
    // Create is true again after a change of context, which links the program anew. A failed link
    // is not retried within the same context, so its error is logged once.
    if (_program.Create()) {
        _linked = Link();
    }
    if (_linked) {
        glUseProgram(_program.Name());
    }
    return _linked;
}

bool ShaderProgram::Attach(unsigned stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled) {
        glAttachShader(_program.Name(), shader);
    } else {
        char reason[kTextLimit] = {};
        glGetShaderInfoLog(shader, kTextLimit, nullptr, reason);
        Log::Error("A shader does not compile: {0}", reason);
    }
    glDeleteShader(shader);
    return compiled;
}

bool ShaderProgram::Link() {
    // The #line directive makes error messages count from the first line of the given source, not
    // of the text put before it.
    if (!Attach(GL_VERTEX_SHADER, Concat(kPreamble, kVertexInputs, "#line 1\n", _vertexSource)) ||
        !Attach(GL_FRAGMENT_SHADER, Concat(kPreamble, kFragmentOutput, "#line 1\n", _fragmentSource))) {
        return false;
    }
    glLinkProgram(_program.Name());
    GLint linked = GL_FALSE;
    glGetProgramiv(_program.Name(), GL_LINK_STATUS, &linked);
    if (!linked) {
        char reason[kTextLimit] = {};
        glGetProgramInfoLog(_program.Name(), kTextLimit, nullptr, reason);
        Log::Error("A shader does not link: {0}", reason);
        return false;
    }
    ListUniforms();
    return true;
}

void ShaderProgram::ListUniforms() {
    // Locations from an earlier link do not hold for the new program.
    _uniforms.clear();
    GLint count = 0;
    glGetProgramiv(_program.Name(), GL_ACTIVE_UNIFORMS, &count);
    for (GLint i = 0; i < count; ++i) {
        char name[kTextLimit] = {};
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(_program.Name(), i, kTextLimit, nullptr, &size, &type, name);
        _uniforms.push_back({name, glGetUniformLocation(_program.Name(), name), type});
    }
}

void ShaderProgram::AddTexturesRead(std::span<const PropertyBlock* const> blocks, std::vector<Texture*>& into) {
    if (_program.Create()) {
        _linked = Link();
    }
    if (!_linked) {
        return;
    }
    for (const Uniform& uniform : _uniforms) {
        if (uniform.type == GL_SAMPLER_2D || uniform.type == GL_SAMPLER_2D_SHADOW) {
            into.push_back(TextureOf(FindFirst(blocks, uniform.name)).Get());
        }
    }
}

void ShaderProgram::SetUniforms(std::span<const PropertyBlock* const> blocks) {
    int unit = 0;
    for (const Uniform& uniform : _uniforms) {
        // For the types handled below, a name found in no block is still set, to zero or the white
        // texture, so nothing is left over from the previous batch.
        const PropertyBlock::Value* value = FindFirst(blocks, uniform.name);
        const Vec4 vector = ValueAs<Vec4>(value);
        switch (uniform.type) {
        case GL_FLOAT: glUniform1f(uniform.location, ValueAs<float>(value)); break;
        case GL_FLOAT_VEC2: glUniform2fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_VEC3: glUniform3fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_VEC4: glUniform4fv(uniform.location, 1, &vector.x); break;
        case GL_FLOAT_MAT4: glUniformMatrix4fv(uniform.location, 1, GL_FALSE, &ValueAs<Mat4>(value)[0][0]); break;
        case GL_SAMPLER_2D:
        case GL_SAMPLER_2D_SHADOW:
            // Samplers get units 0, 1, 2 and so on in list order; the unit is made active first
            // because textures bind to the active one.
            glActiveTexture(GL_TEXTURE0 + unit);
            TextureOf(value)->Bind();
            glUniform1i(uniform.location, unit++);
            break;
        default: break;
        }
    }
}

} // namespace velmora
