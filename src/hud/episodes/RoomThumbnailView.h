#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ExpansionMessage;
class FontController;
class Image;

/// How a room's picture is found for the room list and its thumbnails.
namespace RoomPicture {

/// The picture that stands in for a room whose own is missing.
inline constexpr char kDefaultRoomImage[] = "art/roomGeneric.png";

/// A room that the player has decorated shows itself as it was last left (its snapshot). Otherwise a room without
/// bundles takes its packaged picture. A room with bundles takes the picture from its interface
/// bundle, or the default picture when that bundle lacks it; one whose pictures come with the game takes its
/// packaged picture, or the default. `loaded` runs once the picture is set, perhaps inside the call.
void Load(const std::vector<Ref<Image>>& images, const Ptr<ExpansionMessage>& room, Action<> loaded = {});
/// Shows the room as the player last left it; false while it has no such picture.
bool LoadSnapshot(const std::vector<Ref<Image>>& images, const ExpansionMessage& room);
/// What of the room's pictures needs no bundle: its snapshot, else the picture packaged with the game, else nothing.
void LoadWithoutBundle(const std::vector<Ref<Image>>& images, const ExpansionMessage& room);

} // namespace RoomPicture

/// Shows the picture of one room on an image of its own object. A template may name the room.
class RoomThumbnailView : public Component {
    DESCRIBED(RoomThumbnailView, Component)
public:
    /// Shows that room's picture; the id is not kept.
    void SetExpansionId(int64_t expansionId);

private:
    void Awake() override;

    Ref<Image> _image;
    int64_t _expansionId = 0;
};

/// The room-progress strip of the home's HUD: the count and the buttons that move between a room and its further
/// parts. The HUD wires the buttons and writes the count.
class RoomProgressView : public Component {
    DESCRIBED(RoomProgressView, Component)
public:
    static constexpr char kPrefabName[] = "home/ui/RoomProgressView";

    void SetRoomProgressCount(const std::string& text);

    const Ref<GameObject>& SecondaryExpansionNextButtonOn() const { return _secondaryExpansionNextButtonOn; }
    const Ref<GameObject>& SecondaryExpansionNextButtonOff() const { return _secondaryExpansionNextButtonOff; }
    const Ref<GameObject>& SecondaryExpansionPrevButtonOn() const { return _secondaryExpansionPrevButtonOn; }
    const Ref<GameObject>& SecondaryExpansionPrevButtonOff() const { return _secondaryExpansionPrevButtonOff; }
    const Ref<GameObject>& SecondaryExpansionNextButtonTooltip() const { return _secondaryExpansionNextButtonTooltip; }
    const Ref<FontController>& SecondaryExpansionNextButtonTooltipText() const {
        return _secondaryExpansionNextButtonTooltipText;
    }

private:
    Ref<GameObject> _secondaryExpansionNextButtonOn;
    Ref<GameObject> _secondaryExpansionNextButtonOff;
    Ref<GameObject> _secondaryExpansionPrevButtonOn;
    Ref<GameObject> _secondaryExpansionPrevButtonOff;
    Ref<GameObject> _secondaryExpansionNextButtonTooltip;
    Ref<FontController> _secondaryExpansionNextButtonTooltipText;
    Ref<FontController> _roomProgressCount;
};

} // namespace velmora
