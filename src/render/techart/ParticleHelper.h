#pragma once

#include "engine/scene/GameObject.h"

namespace velmora {

/// Plays the placement effect of a room's objects: it finds the effect of each object from its override, the words of
/// its cell's name or its size, makes it on the object and starts it.
namespace ParticleHelper {

inline constexpr std::string_view particleResourcesSubFolderPath = "home/pfx/housing_pfx";
inline constexpr float _kLargeSizeThreshold = 1.9f;
inline constexpr float _kExtraLargeSizeThreshold = 4.9f;
inline constexpr float _kFloorCeilingOffset = 0.2f;

/// On the object of each transform, with no type string.
void PlayPlacementParticles(const Ref<GameObject>& placementObject, const std::vector<Ref<Transform>>& placements,
                            const std::string& particleTypeString);
void PlayPlacementParticles(const Ref<GameObject>& placementObject,
                            const std::optional<std::string>& particleTypeString,
                            const std::vector<Ref<GameObject>>& customParticlePlacements);

/// The folder and prefix of an object's effect, without the moment's suffix.
std::string GetPlacementParticlePath(const Ref<GameObject>& object);
bool GetPlacementParticleOverridePath(const Ref<GameObject>& object, std::string& path);
bool CheckNameForAutomaticPlacementParticleOverride(std::string_view name, std::string& path);
bool UseExtraLargeParticles(const Ref<GameObject>& object, std::string& path);
/// One axis above 4.9 and another above 1.9.
bool IsExtraLarge(Vec3 size);
Ref<GameObject> GetRelatedCellGameObject(const Ref<GameObject>& object);
Ref<GameObject> GetRelatedParticlePlacementGameObject(const Ref<GameObject>& object);

void InstantiateParticlesOnObject(const Ref<GameObject>& parent, const std::string& templateName,
                                  const Ref<GameObject>& reference);
void SetParticleTransform(const Ref<GameObject>& loaded, const Ref<GameObject>& reference, bool defaultBehavior);
/// Starts every particle system inside that does not start by itself.
void StartParticles(const Ref<GameObject>& effect);
Vec3 GetParticlePosition(const Ref<Transform>& transform);
std::string GetPlacementParticlePathForPreview(const Ref<GameObject>& object);

} // namespace ParticleHelper

} // namespace velmora
