/*
 * Looks up replacement art by sprite name and swaps it into the pictures of an object tree. The
 * map of names is filled from the registry asset when Replacements is constructed, and both the
 * static lookups and the component read it. NGEImageReplacer swaps once in Start, then repeats the
 * swap every frame for images that an animator may change.
 */
#include "ui/images/NGEAssetRegistry.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/SpriteRenderer.h"
#include "services/Hooks.h"

namespace velmora {

namespace {

constexpr std::string_view kSuffix = "_NGE";

struct Replacements {
    // If the asset does not load, the map stays empty and each lookup reports no replacement.
    Replacements() {
        const Ptr<NGEAssetRegistry> registry = Assets::Load<NGEAssetRegistry>("app/NGEAssetRegistry");
        if (!registry) {
            Log::Warning("NGEAssetRegistry: Failed to load from Resources. NGE sprite replacements will not work.");
            return;
        }
        for (const Ptr<Sprite>& sprite : registry->entries) {
            const std::string& name = sprite->Name();
            // "gem_NGE" has 7 characters, less 4 for the suffix, which gives the key "gem". A name
            // without the suffix is its own key, and of two entries with the same key the later
            // one wins.
            nameToSprite[name.substr(0, name.size() - (name.ends_with(kSuffix) ? kSuffix.size() : 0))] = sprite;
        }
    }

    std::map<std::string, Ptr<Sprite>> nameToSprite;
};

Global<Replacements> replacements;

/// True when the picture has a replacement.
template <class Picture>
bool Replace(Picture& picture) {
    const Ptr<Sprite> replacement =
        picture.GetSprite() ? NGEAssetRegistry::TryLoadNGESprite(picture.GetSprite()->Name()) : nullptr;
    if (replacement) {
        picture.SetSprite(replacement);
    }
    return static_cast<bool>(replacement);
}

} // namespace

bool NGEAssetRegistry::IsNGEEnabled() {
    return Hooks().newGemEconomyEnabled();
}

bool NGEAssetRegistry::HasNGEReplacement(const std::string& spriteName) {
    return replacements->nameToSprite.contains(spriteName);
}

Ptr<Sprite> NGEAssetRegistry::TryLoadNGESprite(const std::string& baseName) {
    return HasNGEReplacement(baseName) ? replacements->nameToSprite.at(baseName) : nullptr;
}

// Unlike TryLoadNGESprite, this asks about the economy as well. A null sprite comes back as null.
Ptr<Sprite> NGEAssetRegistry::ForThisEconomy(const Ptr<Sprite>& sprite) {
    return sprite && IsNGEEnabled() && HasNGEReplacement(sprite->Name()) ? TryLoadNGESprite(sprite->Name()) : sprite;
}

void NGEAssetRegistry::ClearCache() {
    replacements.Reset();
}

void NGEImageReplacer::AttachIfEnabled(const Ref<GameObject>& obj) {
    if (obj && NGEAssetRegistry::IsNGEEnabled()) {
        GetOrAddComponent<NGEImageReplacer>(obj);
    }
}

void NGEImageReplacer::Start() {
    // The economy is asked again here, since the component can also be on an object without
    // AttachIfEnabled.
    if (!NGEAssetRegistry::IsNGEEnabled()) {
        Destroy(Ref<Component>(this));
        return;
    }
    for (const Ref<Image>& image : GetComponentsInChildren<Image>(true)) {
        // Only images that had a replacement now and have an animator are watched; one that first
        // gets such a sprite later is not.
        if (Replace(*image) && image->GetComponentInParent<Animator>()) {
            _animatedImages.push_back(image);
        }
    }
    for (const Ref<SpriteRenderer>& renderer : GetComponentsInChildren<SpriteRenderer>(true)) {
        Replace(*renderer);
    }
}

void NGEImageReplacer::LateUpdate() {
    // Images destroyed since the last frame are dropped first, because the loop dereferences each
    // one.
    std::erase(_animatedImages, nullptr);
    for (const Ref<Image>& image : _animatedImages) {
        Replace(*image);
    }
}

DESCRIBE(NGEAssetRegistry) {
    FIELD(entries);
}

DESCRIBE(NGEImageReplacer) {}

} // namespace velmora
