#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/PropertyBlock.h"

namespace velmora {

class Shader;

/// Normal and Additive share a batch. Opaque ignores opacity, and tests and writes depth.
NAMED_ENUM(BlendMode, Normal, Additive, Multiply, Opaque);
NAMED_ENUM(CullMode, Off, Back, Front);

/// How a surface is drawn: a shader, its properties and the blending. A loaded material is shared by all its users;
/// change a `Clone()`.
class Material : public Asset, public PropertyBlock {
public:
    static constexpr std::string_view kKind = "material";
    static Ptr<Material> Load(const AssetSource& source);
    static Ptr<Material> FromNode(const Node& node);

    /// Queues up to this one are drawn before all sorting layers.
    static constexpr int kLastOpaqueQueue = 2500;
    static constexpr int kOpaqueQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    Ptr<Material> Clone() const;

    Ptr<Texture> MainTexture() const { return GetTexture(ShaderProperty::kMainTex); }
    void SetMainTexture(Ptr<Texture> texture) { SetTexture(ShaderProperty::kMainTex, std::move(texture)); }
    Ptr<Sprite> MainSprite() const { return GetSprite(ShaderProperty::kMainTex); }
    void SetMainSprite(Ptr<Sprite> sprite) { SetSprite(ShaderProperty::kMainTex, std::move(sprite)); }

    /// Follows the blend mode until it is set.
    int RenderQueue() const;
    void SetRenderQueue(int queue) { _renderQueue = queue; }
    /// The tag by which a camera's replacement shader chooses what it draws: "Opaque" up to the last opaque queue,
    /// else "Transparent", unless set.
    std::string RenderType() const;
    void SetRenderType(std::string type) { _renderType = std::move(type); }

    /// Absent for the standard shader.
    Ptr<Shader> shader;
    BlendMode blend = BlendMode::Normal;
    CullMode cull = CullMode::Off;
    /// Whether opaque surfaces in front hide a translucent one.
    bool depthTest = true;

private:
    std::optional<int> _renderQueue;
    std::string _renderType;
};

} // namespace velmora
