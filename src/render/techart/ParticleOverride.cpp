/*
 * Holds the fixed tables that turn a kind of placement effect, or a word of a cell's name, into an
 * effect name prefix, and builds effect paths from the first of them. A position in that table is
 * the shared key: the key list keeps the table's order, and GetOverrideParticlePath takes a
 * position and joins its prefix to the folder through JoinPath.
 */
#include "render/techart/ParticleOverride.h"

namespace velmora {

// The order is tied to PlacementParticles: Wall, value 1, is read at position 2. A new kind must
// go in at the matching place in both, or later kinds and stored positions shift to a neighbour's
// effect. The enum's None, value 27, gives 28, one past the last entry.
const std::vector<ParticleOverride::NamedPrefix>& ParticleOverride::placementParticleDictionary() {
    static const std::vector<NamedPrefix> table{
        {"None", ""},
        {"Default", "pfx_home_item_"},
        {"Wall", "pfx_home_wall_"},
        {"Floor", "pfx_home_floor_"},
        {"ExtraLarge", "pfx_home_item_xl_"},
        {"Demolition", "pfx_home_item_demolition"},
        {"Cleanup", "pfx_home_clean_up"},
        {"Small", "pfx_home_diy_"},
        {"WallArt", "pfx_home_wall_art_"},
        {"Ceiling", "pfx_home_ceiling_"},
        {"Rug", "pfx_home_rug_"},
        {"Item", "pfx_home_item_"},
        {"Sand", "pfx_home_diy_sand"},
        {"SmallCleanup", "pfx_home_diy_clean_up"},
        {"SmallDemolition", "pfx_home_item_demolition_small"},
        {"SuperSmallCleanup", "pfx_home_diy_clean_up_small"},
        {"SuperSmallDemolition", "pfx_home_diy_demolition_small"},
        {"Roof", "pfx_home_roof_"},
        {"MouldingUpper", "pfx_home_moulding_upper_"},
        {"MouldingLower", "pfx_home_moulding_lower_"},
        {"SuperSmallWall", "pfx_home_wall_super_small_"},
        {"SuperSmallFloor", "pfx_home_floor_super_small_"},
        {"Cone", "pfx_home_diy_cone_"},
        {"Cylindrical", "pfx_home_diy_cylindrical_"},
        {"Plants", "pfx_wuj_plants_"},
        {"V2Item", "pfx_home_item_v2_"},
        {"V2SmallDIY", "pfx_home_diy_v2_"},
        {"V2ExtraLarge", "pfx_home_item_xl_v2_"},
    };
    return table;
}

const std::vector<ParticleOverride::KeywordPrefix>& ParticleOverride::nameOverridesDictionary() {
    static const std::vector<KeywordPrefix> table{
        {{"none"}, ""},
        {{"wall"}, "pfx_home_wall_art_"},
        {{"art", "decor", "painting", "mirror"}, "pfx_home_wall_"},
        {{"floor", "lawn", "ground"}, "pfx_home_floor_"},
        {{"ceiling"}, "pfx_home_ceiling_"},
        {{"rug"}, "pfx_home_rug_"},
    };
    return table;
}

std::vector<std::string> ParticleOverride::placementParticleKeys() {
    std::vector<std::string> keys;
    for (const NamedPrefix& entry : placementParticleDictionary()) {
        keys.emplace_back(entry.key);
    }
    return keys;
}

std::string ParticleOverride::JoinPath(std::string_view folder, std::string_view name) {
    if (name.empty()) {
        return std::string(folder);
    }
    return folder.ends_with('/') ? Concat(folder, name) : Concat(folder, "/", name);
}

// Position 2 gives "home/pfx/housing_pfx/pfx_home_wall_". Position 0 and positions outside the
// table give an empty prefix, so the result is the bare folder.
std::string ParticleOverride::GetOverrideParticlePath(int position) {
    const std::vector<NamedPrefix>& table = placementParticleDictionary();
    const std::string_view prefix =
        position >= 0 && position < std::ssize(table) ? table[static_cast<size_t>(position)].prefix : "";
    return JoinPath(particleFolderPath, prefix);
}

DESCRIBE(ParticleOverride) {
    OPTIONAL_FIELD(particlesType);
    OPTIONAL_FIELD(_particleType);
    OPTIONAL_FIELD(particleIndex);
}

} // namespace velmora
