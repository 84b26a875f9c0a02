#pragma once

#include "engine/scene/Routine.h"

#include <string>
#include <vector>

namespace velmora {

class AudioNode;
class CoroutineHelper;

/// Plays the spoken clips of a room's fly-throughs. The other voice events are silent.
class VoiceoverManager : public Object {
public:
    enum class VoiceEvent {
        GameStart,
        YouWin,
        YouLose,
        PuzzleStart,
        FiveMove,
        IntroFlythrough,
        OutroFlythrough,
        FTUE,
        Praise,
        RoomComplete
    };

    static VoiceoverManager& Instance();
    /// The recording of a fly-through's clip, which comes with the room whose intro or outro step names it.
    static std::string ClipPath(VoiceEvent flythrough, int voiceOverId);

    void PlayVoiceOver(VoiceEvent /*voiceEvent*/, const std::string& /*option*/ = {}, float /*delay*/ = 0) {}
    void PlayVoiceOverForFlythrough(VoiceEvent voiceEvent, const std::vector<int>& voiceOverIds);
    /// Both stop the clip, and those that would follow it.
    void FlythroughEnded();
    void NarrativeVOEnded() { FlythroughEnded(); }

private:
    bool IsSpeaking() const;
    Routine PlayClips(VoiceEvent voiceEvent, std::vector<int> voiceOverIds);

    Ref<AudioNode> _flythroughNode;
    std::string _clipName;
    Ptr<CoroutineHelper> _flythroughCoroutine;
};

} // namespace velmora
