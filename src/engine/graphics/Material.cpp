/*
 * Builds materials from XML nodes and works out the queue and render type that they are drawn by.
 * Load hands the asset's tree to FromNode, which reads the fixed settings, then the shorthand
 * attributes, then the child elements. Two tables map attribute and element names to readers, so a
 * new kind of property is a new row. Queue and render type are derived on each call unless they
 * were set.
 */
#include "engine/graphics/Material.h"

#include "engine/assets/XmlAsset.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/Texture.h"

namespace velmora {
namespace {

using namespace ShaderProperty;

// An attribute that is present but empty fails here, before its type is parsed. Colours are stored
// as Vec4, so a Color and a Vector end up as the same kind of value.
template <class T>
PropertyBlock::Value ReadAs(const Node& node, std::string_view attribute) {
    if (node.Require(attribute).empty()) {
        node.Fail(Format("\"{0}\" is empty", attribute));
    }
    if constexpr (std::is_same_v<T, Color>) {
        return node.Get<Color>(attribute).ToVec4();
    } else {
        return node.Get<T>(attribute);
    }
}

using Reader = PropertyBlock::Value (*)(const Node& node, std::string_view attribute);

struct Shorthand {
    std::string_view attribute;
    std::string_view property;
    Reader read;
};

// The attributes are applied in this order, whatever their order in the XML; sprite and texture
// both write kMainTex, texture second.
constexpr Shorthand kShorthands[] = {
    {"sprite", kMainTex, ReadAs<Ptr<Sprite>>},
    {"texture", kMainTex, ReadAs<Ptr<Texture>>},
    {"color", kColor, ReadAs<Color>},
    {"alpha", kAlpha, ReadAs<float>},
    {"colorMixRatio", kColorMixRatio, ReadAs<float>},
    {"mixColor", kMixColor, ReadAs<Color>},
    {"grey", kGrey, ReadAs<float>},
};

constexpr std::pair<std::string_view, Reader> kPropertyElements[] = {
    {"Float", ReadAs<float>},          {"Vector", ReadAs<Vec4>},        {"Color", ReadAs<Color>},
    {"Texture", ReadAs<Ptr<Texture>>}, {"Sprite", ReadAs<Ptr<Sprite>>},
};

void ReadProperty(const Node& node, Material& material) {
    for (const auto& [element, read] : kPropertyElements) {
        if (node.name == element) {
            node.AllowOnly("name value");
            material.Set(node.Require("name"), read(node, "value"));
            return;
        }
    }
    node.Fail("a material holds <Float>, <Vector>, <Color>, <Texture> and <Sprite>");
}

} // namespace

Ptr<Material> Material::Load(const AssetSource& source) {
    Ptr<Material> material = FromNode(*source.Tree());
    material->SetName(source.Name());
    return material;
}

Ptr<Material> Material::FromNode(const Node& node) {
    node.AllowOnly(
        "shader blend cull depthTest queue renderType sprite texture color alpha colorMixRatio mixColor grey");
    Ptr<Material> material = New<Material>();
    material->shader = node.Get<Ptr<Shader>>("shader");
    material->blend = node.Get("blend", material->blend);
    material->cull = node.Get("cull", material->cull);
    material->depthTest = node.Get("depthTest", material->depthTest);
    material->SetRenderType(node.Text("renderType"));
    // Set only when given: a stored queue would stop RenderQueue from following the blend mode.
    if (node.Has("queue")) {
        material->SetRenderQueue(node.Get<int>("queue"));
    }
    for (const Shorthand& shorthand : kShorthands) {
        if (node.Has(shorthand.attribute)) {
            material->Set(shorthand.property, shorthand.read(node, shorthand.attribute));
        }
    }
    // Child elements come after the shorthands, so they are the last to set a property that both
    // name.
    for (const Ptr<Node>& child : node.children) {
        ReadProperty(*child, *material);
    }
    return material;
}

Ptr<Material> Material::Clone() const {
    // Copies the properties and settings; the shader pointer still leads to the same shader.
    return New<Material>(*this);
}

int Material::RenderQueue() const {
    return _renderQueue.value_or(blend == BlendMode::Opaque ? kOpaqueQueue : kTransparentQueue);
}

std::string Material::RenderType() const {
    if (!_renderType.empty()) {
        return _renderType;
    }
    // With no queue set, an Opaque blend gives 2000 and so "Opaque". A queue set to 2501 gives
    // "Transparent" whatever the blend.
    return RenderQueue() <= kLastOpaqueQueue ? "Opaque" : "Transparent";
}

XML_ASSET(Material, "Material");

} // namespace velmora
