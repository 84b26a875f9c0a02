/*
 * Plays a sound effect through AudioController when an animator state begins or ends. Both
 * behaviours send their clip names through one helper, which skips empty names and applies the
 * same volume and repeat window to each sound.
 */
#include "hud/views/AudioStateSounds.h"

#include "services/audio/AudioController.h"

namespace velmora {

namespace {

constexpr float kVolume = 0.75f;
/// A sound does not start again within this many frames of its last start.
constexpr float kRepeatFrames = 10;

void Play(const std::string& clip) {
    if (!clip.empty()) {
        AudioController::Instance().PlaySFX(clip, kVolume, 0, kRepeatFrames);
    }
}

} // namespace

void AudioPlaySFXOnStateChange::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
    Play(enterStateClipName);
}

void AudioPlaySFXOnStateChange::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    Play(exitStateClipName);
}

void AudioPlaySFXStateMachineBehavior::OnStateEnter(Animator&, const AnimatorStateInfo&, int) {
    Play(clipName);
}

void AudioPlaySFXStateMachineBehavior::OnStateExit(Animator&, const AnimatorStateInfo&, int) {
    // Play skips an empty name, so clearing it here silences later entries of the state.
    clipName.clear();
}

DESCRIBE(AudioPlaySFXOnStateChange) {
    OPTIONAL_FIELD(enterStateClipName);
    OPTIONAL_FIELD(exitStateClipName);
}

DESCRIBE(AudioPlaySFXStateMachineBehavior) {
    OPTIONAL_FIELD(clipName);
}

} // namespace velmora
