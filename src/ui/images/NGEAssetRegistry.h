#pragma once

#include "engine/assets/DataAsset.h"

namespace velmora {

class Image;
class Sprite;

/// The art that players of the new gem economy see instead: a sprite named "X_NGE" stands in for every one named "X".
class NGEAssetRegistry : public DataAsset {
    DESCRIBED(NGEAssetRegistry, DataAsset)
public:
    static bool IsNGEEnabled();
    static bool HasNGEReplacement(const std::string& spriteName);
    /// Absent when there is no replacement, whatever the economy.
    static Ptr<Sprite> TryLoadNGESprite(const std::string& baseName);
    /// The replacement when this player sees one, else the sprite itself.
    static Ptr<Sprite> ForThisEconomy(const Ptr<Sprite>& sprite);
    static void ClearCache();

    std::vector<Ptr<Sprite>> entries;
};

/// Swaps the pictures at and under its object for their replacements, and again wherever a clip puts one back.
class NGEImageReplacer : public Component {
    DESCRIBED(NGEImageReplacer, Component)
public:
    static void AttachIfEnabled(const Ref<GameObject>& obj);

private:
    void Start() override;
    void LateUpdate() override;

    std::vector<Ref<Image>> _animatedImages;
};

} // namespace velmora
