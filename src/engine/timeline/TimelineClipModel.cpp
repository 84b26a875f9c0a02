/*
 * Reads the clips of marker tracks and refuses one without a name, since sections are looked up by
 * name.
 */
#include "engine/timeline/TimelineClipModel.h"

#include "engine/assets/Node.h"

namespace velmora {

Ptr<PlayableAsset> TimelineMarkerTrack::ReadClip(const Node& clip) {
    clip.AllowOnly("name start duration");
    if (clip.Text("name").empty()) {
        clip.Fail("a marker's clip needs the name of its section");
    }
    return New<TimelineMarkerAsset>();
}

TIMELINE_TRACK("MarkerTrack", TimelineMarkerTrack);

} // namespace velmora
