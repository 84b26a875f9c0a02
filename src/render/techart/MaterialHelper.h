#pragma once

#include "engine/graphics/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace velmora {

class Camera;
class Image;
class Material;
class Texture;

/// The switches and properties of the furniture and garden materials, and what of a material is kept when another
/// takes its place.
namespace MaterialHelper {

extern const std::array<std::string_view, 16> furnitureStandardToggleNames;
extern const std::array<std::string_view, 18> _gardenMaterialToggleKeywords;
extern const std::array<std::string_view, 14> PreserveMaterialProperties;

/// The value of each kept property that the material has.
OrderedMap<std::string, PropertyBlock::Value> RecordPropertiesForPreservation(const Material& material);
/// A texture, else a colour or vector, else a number; none when the material lacks it.
std::optional<PropertyBlock::Value> GetMaterialPropertyValue(const Material& material, std::string_view propertyName);

} // namespace MaterialHelper

/// Tints pictures of the interface in three tones, high, middle and low, through the recolour shader.
class RecolorPresetsHolder : public Component {
    DESCRIBED(RecolorPresetsHolder, Component)

public:
    static constexpr std::string_view HighColor = "_HighColor";
    static constexpr std::string_view MidColor = "_MidColor";
    static constexpr std::string_view LowColor = "_LowColor";
    static constexpr std::string_view HighPoint = "_HighPoint";
    static constexpr std::string_view MidPoint = "_MidPoint";
    static constexpr std::string_view LowPoint = "_LowPoint";

    struct RecolorPreset {
        Color highColor = Color::White();
        Color midColor{0.5f, 0.5f, 0.5f, 1};
        Color lowColor = Color::Black();
        Vec3 mixingPoints{1, 0.5f, 0};
        bool isDark = false;
    };

    /// A dark preset asked for with its dark colours keeps the picture's colours and moves only its points.
    void Apply(const Ref<Image>& artwork, int presetNumber, bool applyDarkColors);

    std::vector<RecolorPreset> recolorPresets;

private:
    void OnDestroy() override;

    OrderedMap<Ref<Image>, Ptr<Material>> _materialForImage;
};

/// The three-tone settings with which a picture was recoloured when it was authored; the game reads none of them.
class RecolorSettings : public Component {
    DESCRIBED(RecolorSettings, Component)

public:
    Color highColor = Color::White();
    Color midColor{0.5f, 0.5f, 0.5f, 1};
    Color lowColor = Color::Black();
    float highPoint = 1, midPoint = 0.5f, lowPoint = 0;
    std::string imagePath;
    std::string folderPath;
};

/// The settings of a recoloured texture.
class RecolorTexture : public RecolorSettings {
    DESCRIBED(RecolorTexture, RecolorSettings)

public:
    static constexpr std::string_view previewMaterialPath = "Assets/TechArt/TexMat/RecolorPreview_mat.mat";

    Ptr<Texture> textureToRecolor;
    Vec3 placementVector{0, 0, 7};
};

/// The settings of a recoloured avatar picture.
class RecolorAvatarTexture : public RecolorSettings {
    DESCRIBED(RecolorAvatarTexture, RecolorSettings)

public:
    Ref<Image> hostImage;
};

} // namespace velmora
