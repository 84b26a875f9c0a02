#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Sprite;
class Texture;

/// The flat pictures of the room that is loaded: its blueprint, the thumbnails of its options and its story images.
/// One sits in a room scene; the lookups find it.
class Room2DAssets : public Component {
    DESCRIBED(Room2DAssets, Component)

public:
    /// That of the loaded room scenes; found once a frame.
    static Ref<Room2DAssets> Current();
    static Ptr<Texture> GetBlueprintTexture();
    /// The thumbnail "<prefix>_<id, three digits at least>", such as "sofa_005"; case does not matter.
    static Ptr<Sprite> GetThumbnailSprite(std::string_view prefix, int id);
    /// Absent, quietly, for an empty name or "Blank".
    static Ptr<Sprite> GetNarrativeSprite(std::string_view narrativeName);
    static void AddNarrativeSprites(const std::vector<Ptr<Sprite>>& sprites);

    Ptr<Texture> BlueprintTexture;
    std::vector<Ptr<Sprite>> Thumbnails;
    std::vector<Ptr<Sprite>> NarrativeImages;
};

} // namespace velmora
