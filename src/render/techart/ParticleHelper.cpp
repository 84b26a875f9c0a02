/*
 * Chooses the particle effect for placing an object, loads it, fits it to the object and starts
 * it. The choice goes from an override component to words in the name of the related cell object,
 * then to size, and otherwise falls back to a default. What results is mostly a path prefix, to
 * which a suffix such as "placed" is added before loading. Loading finishes in a callback, which
 * positions the effect before starting it.
 */
#include "render/techart/ParticleHelper.h"

#include "engine/core/Strings.h"
#include "engine/graphics/Bounds.h"
#include "engine/particles/ParticleSystem.h"
#include "render/techart/ParticleOverride.h"
#include "render/techart/TechArtHelper.h"
#include "services/assets/PrefabLoader.h"

namespace velmora::ParticleHelper {

namespace {

// Only the preview path uses this extension and the folder below; at run time the loader is given
// the path without them.
constexpr std::string_view kTemplateExtension = ".prefab";
constexpr std::string_view kEditorResources = "Assets/VL/Resources/";

// Keeps the digits as text, so leading zeros count: "Cell07_Sofa" gives "07", which differs from
// "7". Digits from anywhere in the name are run together.
std::string Digits(std::string_view name) {
    std::string digits;
    for (const char c : name) {
        if (c >= '0' && c <= '9') {
            digits += c;
        }
    }
    return digits;
}

/// The first object at the scene's root whose lower-case name `matches` the "cell" and digits of the object's name,
/// else the object itself.
template <class Matches>
Ref<GameObject> FindOfSameCell(const Ref<GameObject>& object, Matches matches) {
    if (!object) {
        return {};
    }
    const std::string cell = Concat("cell", Digits(object->Name()));
    if (const Ref<GameObject> root = TechArtUtility::SceneRootObject()) {
        for (const Ptr<GameObject>& child : root->ChildObjects()) {
            if (matches(ToLower(child->Name()), cell)) {
                return Ref<GameObject>(child);
            }
        }
    }
    // Falling back to the object means that a caller gets null only when it passed null.
    return object;
}

// Paths with these endings already name a whole effect, so they take no suffix by default.
bool EndsWithCompleteName(std::string_view path) {
    return path.ends_with("demolition") || path.ends_with("clean_up") || path.ends_with("sand");
}

} // namespace

// One side must pass the higher threshold and another side at least the lower one. A long, thin
// object is therefore not extra large, however long it is. Both comparisons are strict, so a side
// exactly at a threshold does not pass it.
bool IsExtraLarge(Vec3 size) {
    const auto large = [](float value) { return value > _kLargeSizeThreshold; };
    const auto extra = [](float value) { return value > _kExtraLargeSizeThreshold; };
    return (extra(size.x) && (large(size.y) || large(size.z))) || (extra(size.y) && (large(size.x) || large(size.z))) ||
           (extra(size.z) && (large(size.x) || large(size.y)));
}

bool GetPlacementParticleOverridePath(const Ref<GameObject>& object, std::string& path) {
    // The default goes into the path before the check, so it is filled in even when this returns
    // false. GetPlacementParticlePath relies on that for its last resort.
    path = ParticleOverride::GetOverrideParticlePath(1);
    const Ref<ParticleOverride> override = object ? object->GetComponent<ParticleOverride>() : nullptr;
    if (!override) {
        return false;
    }
    int position = override->particleIndex;
    // A particleIndex other than 0 wins; 0 means that the type decides. A type with the value 2
    // gives position 3, while None gives position 0 outside the +1 rule.
    if (position == 0) {
        position =
            override->_particleType == PlacementParticles::None ? 0 : static_cast<int>(override->_particleType) + 1;
    }
    path = ParticleOverride::GetOverrideParticlePath(position);
    return true;
}

bool CheckNameForAutomaticPlacementParticleOverride(std::string_view name, std::string& path) {
    const std::string lower = ToLower(name);
    const auto& table = ParticleOverride::nameOverridesDictionary();
    // The "none" and "rug" lists are not consulted here.
    constexpr size_t kFirst = 1;
    constexpr size_t kLast = 4;
    // The first match in table order wins, so a name that contains words from two lists takes the
    // earlier list. Words match anywhere in the lower-case name, even inside longer words.
    for (size_t position = kFirst; position <= kLast && position < table.size(); ++position) {
        for (const std::string_view word : table[position].words) {
            if (lower.find(word) != std::string::npos) {
                path = ParticleOverride::JoinPath(particleResourcesSubFolderPath, table[position].prefix);
                return true;
            }
        }
    }
    return false;
}

bool UseExtraLargeParticles(const Ref<GameObject>& object, std::string& path) {
    // An object whose name ends in "_particles" gives its size through its local scale, and others
    // through their measured bounds. The object must not be null, since its name is read at once.
    // When the answer is false the path is left as it was.
    const Vec3 size = ToLower(object->Name()).ends_with("_particles")
                          ? object->GetTransform()->LocalScale()
                          : TechArtUtility::GetBounds(*object->GetTransform()).Size();
    if (!IsExtraLarge(size)) {
        return false;
    }
    path = ParticleOverride::JoinPath(particleResourcesSubFolderPath, "pfx_home_item_xl_");
    return true;
}

std::string GetPlacementParticlePath(const Ref<GameObject>& object) {
    std::string path;
    if (GetPlacementParticleOverridePath(object, path)) {
        return path;
    }
    const Ref<GameObject> cell = GetRelatedCellGameObject(object);
    if (CheckNameForAutomaticPlacementParticleOverride(cell ? cell->Name() : "", path)) {
        return path;
    }
    // The result can be ignored: if the object isn't extra large, the path still holds the default
    // from the override lookup.
    UseExtraLargeParticles(object, path);
    return path;
}

Ref<GameObject> GetRelatedCellGameObject(const Ref<GameObject>& object) {
    return FindOfSameCell(object, [](std::string_view name, std::string_view cell) {
        // Looks for the object itself, so the particle markers and "_cta" objects that carry the
        // same cell number are passed over.
        return name.find(cell) != std::string_view::npos && !name.ends_with("_particles") && !name.ends_with("_cta");
    });
}

Ref<GameObject> GetRelatedParticlePlacementGameObject(const Ref<GameObject>& object) {
    return FindOfSameCell(object, [](std::string_view name, std::string_view cell) {
        return name.starts_with(cell) && name.ends_with("_particles");
    });
}

void PlayPlacementParticles(const Ref<GameObject>& placementObject, const std::vector<Ref<Transform>>& placements,
                            const std::string&) {
    if (placements.empty()) {
        return;
    }
    std::vector<Ref<GameObject>> objects;
    for (const Ref<Transform>& placement : placements) {
        if (placement) {
            objects.emplace_back(placement->GetGameObject());
        }
    }
    // Without a type the other overload uses "placed", or no suffix where the path is already
    // complete. The string argument of this overload has no effect.
    PlayPlacementParticles(placementObject, std::nullopt, objects);
}

void PlayPlacementParticles(const Ref<GameObject>& placementObject,
                            const std::optional<std::string>& particleTypeString,
                            const std::vector<Ref<GameObject>>& customParticlePlacements) {
    // With this default, a path ending in "pfx_home_item_xl_" loads "pfx_home_item_xl_placed". A
    // type given by the caller is added even to a path that is already complete.
    std::string suffix = particleTypeString.value_or("placed");
    for (const Ref<GameObject>& placement : customParticlePlacements) {
        if (!placement) {
            continue;
        }
        const std::string path = GetPlacementParticlePath(placement);
        if (!particleTypeString && EndsWithCompleteName(path)) {
            suffix.clear();
        }
        InstantiateParticlesOnObject(placementObject, path + suffix, placement);
    }
}

void InstantiateParticlesOnObject(const Ref<GameObject>& parent, const std::string& templateName,
                                  const Ref<GameObject>& reference) {
    // Without a reference the effect is fitted to the parent's bounds; with one it copies the
    // reference's local transform.
    const bool defaultBehavior = !reference;
    PrefabLoader::InstantiateOnObject(
        parent, templateName, [parent, reference, defaultBehavior](Ref<GameObject> loaded) {
            SetParticleTransform(loaded, defaultBehavior ? parent : reference, defaultBehavior);
            StartParticles(loaded);
        });
}

void StartParticles(const Ref<GameObject>& effect) {
    if (!effect) {
        return;
    }
    for (const Ref<ParticleSystem>& system : effect->GetComponentsInChildren<ParticleSystem>(false)) {
        // Systems that play on awake start by themselves, so only the others are started here.
        if (!system->PlayOnAwake()) {
            system->Play(false);
        }
    }
}

void SetParticleTransform(const Ref<GameObject>& loaded, const Ref<GameObject>& reference, bool defaultBehavior) {
    if (!loaded || !reference) {
        return;
    }
    const Ref<Transform> effect = loaded->GetTransform();
    const Ref<Transform> spot = reference->GetTransform();
    if (!defaultBehavior) {
        // Local values are copied unchanged, so the effect lands on the reference only if the
        // parents of both share the same space.
        effect->SetLocalPosition(spot->LocalPosition());
        effect->SetLocalRotation(spot->LocalRotation());
        effect->SetLocalScale(spot->LocalScale());
        return;
    }
    const Bounds bounds = TechArtUtility::GetBounds(*spot);
    const std::string& name = reference->Name();
    Vec3 position = bounds.center;
    // Floors and ceilings get a fixed offset, up or down, in place of the centre of their bounds.
    // "Floor_Decor" keeps the centre, since decor on a floor is not the floor itself. The names
    // are case-sensitive.
    if (name.find("Floor") != std::string::npos && name.find("Decor") == std::string::npos) {
        position = {0, _kFloorCeilingOffset, 0};
    } else if (name.find("Ceiling") != std::string::npos) {
        position = {0, -_kFloorCeilingOffset, 0};
    }
    effect->SetLocalPosition(position);
    effect->SetLocalScale(bounds.Size());
}

// Gives a world position, unlike SetParticleTransform, which sets local ones. The transform must
// not be null.
Vec3 GetParticlePosition(const Ref<Transform>& transform) {
    const std::string& name = transform->GetGameObject()->Name();
    if (name.ends_with("_particles")) {
        return transform->Position();
    }
    if (name.find("Floor") != std::string::npos && name.find("Decor") == std::string::npos) {
        return transform->Position() + Vec3(0, _kFloorCeilingOffset, 0);
    }
    if (name.find("Ceiling") != std::string::npos) {
        return transform->Position() - Vec3(0, _kFloorCeilingOffset, 0);
    }
    const int number = TechArtUtility::GetCellNumber(*transform, true);
    // The number is padded to two digits, so cell 7 looks for names that start with "cell07".
    const std::string prefix = Format("cell{0:00}", number);
    Ref<Transform> last;
    if (const Ref<Transform> root = transform->Root()) {
        for (const Ptr<GameObject>& child : root->GetGameObject()->ChildObjects()) {
            if (child->Name().starts_with(prefix)) {
                // The loop runs on after a match, so the last matching child is used, unlike in
                // FindOfSameCell, which takes the first.
                last = child->GetTransform();
            }
        }
    }
    if (last) {
        const Bounds bounds = TechArtUtility::GetBounds(*last);
        // Bounds of zero size give no useful centre, so the object's own position is returned
        // instead.
        if (bounds.Size() != Vec3(0)) {
            return bounds.center;
        }
    }
    return transform->Position();
}

std::string GetPlacementParticlePathForPreview(const Ref<GameObject>& object) {
    const std::string path = GetPlacementParticlePath(object);
    // Here "demolition" and "clean_up" count anywhere in the path, while EndsWithCompleteName
    // wants them at its end. A path "a/b_" becomes "Assets/VL/Resources/a/b_placed.prefab".
    const bool complete = path.find("demolition") != std::string::npos || path.find("clean_up") != std::string::npos ||
                          path.ends_with("sand");
    return Concat(kEditorResources, path, complete ? "" : "placed", kTemplateExtension);
}

} // namespace velmora::ParticleHelper
