#include "app/control/VoiceoverManager.h"
#include "engine/assets/Package.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Format.h"
#include "tools/pack/ContentBuild.h"

// A room's intro and outro steps may name the clips spoken over their fly-throughs; each one named is packed, as a
// sound of its own under the voice-overs' folder, or the build names the step.

namespace velmora {

namespace {

void CheckStep(const Package& resources, const Node& step) {
    const std::string mode = step.Text("mode");
    if (mode != "intro" && mode != "outro") {
        step.Fail(Format("a step of mode \"{0}\" has no fly-through to speak over; only intro and outro steps take "
                         "voiceOverIds",
                         mode));
    }
    const auto flythrough =
        mode == "intro" ? VoiceoverManager::VoiceEvent::IntroFlythrough : VoiceoverManager::VoiceEvent::OutroFlythrough;
    for (const int id : step.Get<std::vector<int>>("voiceOverIds")) {
        const std::string path = VoiceoverManager::ClipPath(flythrough, id);
        if (!resources.Find(AudioClip::kKind, path)) {
            step.Fail(Format("voice-over {0} has no recording \"{1}\"", id, path));
        }
    }
}

void CheckRoomVoiceovers(ContentBuild& build) {
    const Ptr<Package> resources = build.OpenPackage("");
    for (const ContentEntry& entry : build.Entries("RoomTables")) {
        for (const Ptr<Node>& row : entry.node->children) {
            if (row->name == "narratives" && row->Has("voiceOverIds")) {
                build.Attempt([&] { CheckStep(*resources, *row); });
            }
        }
    }
}

CONTENT_STEP(ContentBuild::kCheckOrder, CheckRoomVoiceovers);

} // namespace

} // namespace velmora
