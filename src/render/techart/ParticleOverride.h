#pragma once

#include "engine/core/NamedEnum.h"
#include "engine/scene/Component.h"

namespace velmora {

/// The kinds of placement effect, in the order of the effect name table.
NAMED_ENUM(PlacementParticles, Generic, Wall, Floor, ExtraLarge, Demolition, Cleanup, Small, WallArt, Ceiling, Rug,
           Item, Sand, SmallCleanup, SmallDemolition, SuperSmallCleanup, SuperSmallDemolition, Roof, MouldingUpper,
           MouldingLower, SuperSmallWall, SuperSmallFloor, Cone, Cylindrical, Plants, V2Item, V2SmallDIY, V2ExtraLarge,
           None);

/// Fixes the placement effect of the object it sits on, in place of the one that its name and size would give.
class ParticleOverride : public Component {
    DESCRIBED(ParticleOverride, Component)

public:
    using ParticleType = PlacementParticles;

    struct NamedPrefix {
        std::string_view key;
        std::string_view prefix;
    };
    struct KeywordPrefix {
        std::vector<std::string_view> words;
        std::string_view prefix;
    };

    static constexpr std::string_view particleFolderPath = "home/pfx/housing_pfx";

    /// A kind's position is its value plus one; "None" comes first.
    static const std::vector<NamedPrefix>& placementParticleDictionary();
    /// Lower-case words of a related cell's name, each list with its prefix.
    static const std::vector<KeywordPrefix>& nameOverridesDictionary();
    static std::vector<std::string> placementParticleKeys();
    std::vector<std::string> placementParticleNames() const { return placementParticleKeys(); }
    /// The folder joined with the prefix at that position of the table.
    static std::string GetOverrideParticlePath(int position);
    /// "/" between the two, unless the name is empty or the folder ends with one.
    static std::string JoinPath(std::string_view folder, std::string_view name);

    PlacementParticles particlesType = PlacementParticles::Generic;
    ParticleType _particleType = ParticleType::Generic;
    /// A position in the effect name table; 0 leaves it to `_particleType`.
    int particleIndex = 0;
};

} // namespace velmora
