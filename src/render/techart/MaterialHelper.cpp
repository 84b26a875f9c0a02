/*
 * Reads the material properties that are worth keeping and tints interface images from a list of
 * presets. The property functions hold no state: one looks up a single value, and the other runs
 * it over a fixed list of names. The recolouring component gives each image its own copy of its
 * material on first use, remembers it, and writes later presets into that same copy. When the
 * component is destroyed it takes those copies off the images again.
 */
#include "render/techart/MaterialHelper.h"

#include "engine/canvas/Image.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"

namespace velmora {

// The size is part of the type and is repeated in the header, so both must change together. With
// too few entries the rest would be empty names, without a compile error.
const std::array<std::string_view, 16> MaterialHelper::furnitureStandardToggleNames{
    "AlphaCutoff", "BottomGradient", "BRDFmul",        "BRDFadd",     "DepthColorCorrection",
    "DIY",         "Incandescence",  "LightSettings",  "LiteControl", "PostColorCorrection",
    "PreMultiply", "REFLECTION",     "ShadowSettings", "ShadowSoft",  "TopGradient",
    "Transparent"};

const std::array<std::string_view, 18> MaterialHelper::_gardenMaterialToggleKeywords{"MainTexture",
                                                                                     "NormalMap",
                                                                                     "Reflection",
                                                                                     "BRDFoverrides",
                                                                                     "RimLight",
                                                                                     "EnvironmentLight",
                                                                                     "SSS",
                                                                                     "VertexAsNormals",
                                                                                     "TopGradient",
                                                                                     "BottomGradient",
                                                                                     "DepthAdjust",
                                                                                     "DepthDebug",
                                                                                     "DepthColorCorrection",
                                                                                     "DepthSSS",
                                                                                     "ReceiveShadows",
                                                                                     "ReceiveShadowOverrideSoftRadius",
                                                                                     "AlphaCutoff",
                                                                                     "VertexAlpha"};

// RecordPropertiesForPreservation looks these names up exactly as they are spelled, with or
// without the leading underscore, and its result holds no other property.
const std::array<std::string_view, 14> MaterialHelper::PreserveMaterialProperties{
    "_MainTex",        "REFLECTION",       "_ReflectionTex", "_ReflectionsStrength",
    "_Reflectiveness", "_ReflectionScale", "_AlphaCutoff",   "_ALPHACUTOFFValue",
    "_Stencil",        "_SortingCull",     "_SortingZTest",  "_SortingZWrite",
    "_DepthOffset",    "_DepthSlopeOffset"};

OrderedMap<std::string, PropertyBlock::Value>
MaterialHelper::RecordPropertiesForPreservation(const Material& material) {
    OrderedMap<std::string, PropertyBlock::Value> recorded;
    for (const std::string_view name : PreserveMaterialProperties) {
        // A property that the material lacks is left out rather than stored with a default, so
        // whoever uses the result can tell missing from zero.
        if (std::optional<PropertyBlock::Value> value = GetMaterialPropertyValue(material, name)) {
            recorded[std::string(name)] = std::move(*value);
        }
    }
    return recorded;
}

std::optional<PropertyBlock::Value> MaterialHelper::GetMaterialPropertyValue(const Material& material,
                                                                             std::string_view propertyName) {
    const PropertyBlock::Value* value = material.Find(propertyName);
    // The value is copied out, so the result does not depend on the material's own storage after
    // the call.
    return value ? std::optional(*value) : std::nullopt;
}

void RecolorPresetsHolder::Apply(const Ref<Image>& artwork, int presetNumber, bool applyDarkColors) {
    if (recolorPresets.empty()) {
        Log::Error("No presets!");
        return;
    }
    if (!artwork) {
        Log::Error("No image!");
        return;
    }
    auto found = _materialForImage.find(artwork);
    if (found == _materialForImage.end()) {
        // Cloning keeps the tint off other users of the same material. The copy is made once for
        // each image, before the shader and the preset number are checked, so even a call that
        // changes no colour can leave the image with its own copy. An image without a material is
        // remembered with null, and the check below then returns.
        const Ptr<Material> copy = artwork->GetMaterial() ? artwork->GetMaterial()->Clone() : nullptr;
        artwork->SetMaterial(copy);
        found = _materialForImage.emplace(artwork, copy).first;
    }
    const Ptr<Material>& material = found->second;
    // The shader's name must contain "Recolor" with that capital. With three presets the numbers 0
    // to 2 are accepted, and others are ignored without a log entry.
    if (!material || !material->shader || material->shader->Name().find("Recolor") == std::string::npos ||
        presetNumber < 0 || presetNumber >= std::ssize(recolorPresets)) {
        return;
    }
    const RecolorPreset& preset = recolorPresets[static_cast<size_t>(presetNumber)];
    // Colours are skipped only when both flags are true. The copy then keeps the colours it holds,
    // which may be those of the preset applied before.
    if (!(applyDarkColors && preset.isDark)) {
        material->SetColor(HighColor, preset.highColor);
        material->SetColor(MidColor, preset.midColor);
        material->SetColor(LowColor, preset.lowColor);
    }
    // x, y and z are the high, middle and low points, 1, 0.5 and 0 by default, and they are
    // written for dark presets too.
    material->SetFloat(HighPoint, preset.mixingPoints.x);
    material->SetFloat(MidPoint, preset.mixingPoints.y);
    material->SetFloat(LowPoint, preset.mixingPoints.z);
}

void RecolorPresetsHolder::OnDestroy() {
    for (const auto& [image, material] : _materialForImage) {
        // The image may be gone by now, or may have been given another material since, which must
        // stay. Only an image that still shows this component's copy is reset, and it is reset to
        // null, since the map does not record the material that was cloned.
        if (image && image->GetMaterial() == material) {
            image->SetMaterial(nullptr);
        }
    }
    _materialForImage.clear();
}

DESCRIBE(RecolorPresetsHolder) {}

DESCRIBE(RecolorSettings) {
    OPTIONAL_FIELD(highColor);
    OPTIONAL_FIELD(midColor);
    OPTIONAL_FIELD(lowColor);
    OPTIONAL_FIELD(imagePath);
}

DESCRIBE(RecolorTexture) {}

DESCRIBE(RecolorAvatarTexture) {
    OPTIONAL_FIELD(hostImage);
}

} // namespace velmora
