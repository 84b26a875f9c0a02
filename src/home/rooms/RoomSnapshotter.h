#pragma once

#include "engine/core/Files.h"
#include "engine/core/Ptr.h"

namespace velmora {

class Camera;
class RenderTexture;
template <class T>
class Ref;

/// Pictures of the room: a camera drawn into a texture, and the snapshot file that the story background reads.
namespace RoomSnapshotter {

void RenderToTexture(const Ref<Camera>& camera, const Ptr<RenderTexture>& texture);
/// The cells call it when their choice changes; the finished room's picture is not kept.
inline void TakeExpansionCompleteSnapshot() {}
/// Writes the picture, without alpha, as the active room's snapshot file.
void SaveSnapshotToDisk(const Ptr<RenderTexture>& renderTexture);
Files::Path PathForExpansionSnapshot(int64_t expansionId);

} // namespace RoomSnapshotter

} // namespace velmora
