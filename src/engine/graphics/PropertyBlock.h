#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ptr.h"

#include <variant>
#include <vector>

namespace velmora {

class Sprite;
class Texture;

/// The properties that the standard shader reads.
namespace ShaderProperty {

/// A texture, or a sprite into which texture coordinates 0..1 are then mapped.
inline constexpr std::string_view kMainTex = "_MainTex";
inline constexpr std::string_view kColor = "_Color";
inline constexpr std::string_view kAlpha = "_Alpha";
/// How far the picture is mixed towards "_MixColor", which is a dark plum unless set.
inline constexpr std::string_view kColorMixRatio = "_ColorMixRatio";
inline constexpr std::string_view kMixColor = "_MixColor";
inline constexpr std::string_view kGrey = "_Grey";

} // namespace ShaderProperty

/// Named values for a shader. A renderer's block overrides its material without copying it.
class PropertyBlock {
public:
    /// Colours are kept as vectors.
    using Value = std::variant<float, Vec4, Mat4, Ptr<Texture>, Ptr<Sprite>>;

    struct Entry {
        std::string name;
        Value value;
    };

    /// "_Wipe: 0.5; _Glow: #ffcc00". Throws std::invalid_argument.
    static PropertyBlock Parse(std::string_view text);

    void Set(std::string_view name, Value value);
    void SetFloat(std::string_view name, float value) { Set(name, value); }
    void SetVector(std::string_view name, Vec4 value) { Set(name, value); }
    void SetColor(std::string_view name, Color value) { Set(name, value.ToVec4()); }
    void SetMatrix(std::string_view name, const Mat4& value) { Set(name, value); }
    /// An absent texture or sprite removes the property.
    void SetTexture(std::string_view name, Ptr<Texture> texture);
    void SetSprite(std::string_view name, Ptr<Sprite> sprite);

    const Value* Find(std::string_view name) const;
    bool HasProperty(std::string_view name) const { return Find(name) != nullptr; }
    float GetFloat(std::string_view name, float fallback = 0) const;
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    /// Each is absent when the property holds the other.
    Ptr<Texture> GetTexture(std::string_view name) const;
    Ptr<Sprite> GetSprite(std::string_view name) const;

    /// Takes over every value of the other block.
    void Merge(const PropertyBlock& other);
    void Remove(std::string_view name);
    void Clear() { _entries.clear(); }
    const std::vector<Entry>& Entries() const { return _entries; }

private:
    std::vector<Entry> _entries;
};

} // namespace velmora
