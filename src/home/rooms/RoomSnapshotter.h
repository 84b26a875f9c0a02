#pragma once

#include "engine/core/Files.h"
#include "engine/core/Ptr.h"
#include "engine/scene/Routine.h"

#include <string>

namespace velmora {

class Camera;
class RawImage;
class RenderTexture;
class Sprite;
template <class T>
class Ref;

/// Pictures of the room: a camera drawn into a texture, and the snapshot file of each room as the player left it,
/// which the room list's cards and the story's background show.
namespace RoomSnapshotter {

void RenderToTexture(const Ref<Camera>& camera, const Ptr<RenderTexture>& texture);
/// Draws the home's camera into the texture, framed whole as on a screen on its side even on an upright one, in the
/// texture's shape; the camera is left as it was. Nothing without the home or its camera.
void RenderHomeCameraLandscape(const Ptr<RenderTexture>& texture);
/// Draws the room into the texture of that key, at half the home camera's size, and shows it in the image. The home
/// switches to the room for the picture when another is on screen, and back afterwards; the image, which may wait
/// hidden over a stand-in, shows once the picture is in it. Nothing without the camera.
Routine HalfCameraPictureOfRoom(int64_t expansionId, std::string textureKey, Ref<RawImage> image);
/// The cells call it when their choice changes: the active room's picture is taken again before it is next wanted.
void TakeExpansionCompleteSnapshot();
/// Takes the active room's picture through the room renderer, framed as a tablet sees the room, when one of its cells
/// has changed since the last or it has none yet. Nothing without a GPU, nor during a `Visit`.
void RenewActiveRoomSnapshot();
/// While one lives, the home is only looking into another room and will come back: the room it leaves keeps the
/// picture it had until it is left for good or the room list opens, which renew it. Taking it on the way out would
/// hold up the visit (a match's results wait on it) for a picture that nobody sees meanwhile.
class Visit {
public:
    Visit();
    ~Visit();
    Visit(const Visit&) = delete;
    Visit& operator=(const Visit&) = delete;
};
/// Takes the picture of a room that is not on screen, for its card: the home visits it under the cover of a room change
/// and comes back. Nothing without a GPU, when the room has a picture already or when its content is not here.
Routine PictureOfRoomAway(int64_t expansionId);
/// Writes the picture, without alpha, as the active room's snapshot file, on a thread of its own.
void SaveSnapshotToDisk(const Ptr<RenderTexture>& renderTexture);
/// The room's snapshot file, once a write of it under way has ended.
Files::Path PathForExpansionSnapshot(int64_t expansionId);
/// A room's picture as the player last left it, cut to the shape of a room list's card; none until one is taken.
Ptr<Sprite> LoadSnapshotSprite(int64_t expansionId);

} // namespace RoomSnapshotter

} // namespace velmora
