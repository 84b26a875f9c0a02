/*
 * Picks the look of the loading cover by matching a suffix against the names of its animator
 * controllers. The tutorial look also turns on one tip, chosen by the player's level. The sound
 * handler is separate and touches none of this state.
 */
#include "app/screens/LoadingFullScreenView.h"

#include "config/player/PlayerLevel.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "services/audio/AudioController.h"

namespace velmora {

namespace {

constexpr int kFirstTutorialLevel = 2;
constexpr float kFlythroughMusicDelay = 4.25f;

} // namespace

void LoadingFullScreenView::SwitchToAnimatorWithSuffix(const std::string& suffix) {
    for (const Ptr<AnimatorController>& controller : _alternateControllers) {
        // For "loading_room_night" the suffix is "room_night", as only the first "_" counts. A
        // name without "_" is compared whole, because npos + 1 wraps to 0.
        if (controller->Name().substr(controller->Name().find('_') + 1) == suffix) {
            Play(controller);
            if (suffix == "tutorial") {
                ShowTutorialPart();
            }
            return;
        }
    }
    // An empty suffix is a plain request for the first controller, so only an unknown one is
    // logged.
    if (!suffix.empty()) {
        Log::Error("LoadingFullScreenView Animator Not Found: " + suffix);
    }
    if (!_alternateControllers.empty()) {
        Play(_alternateControllers.front());
    }
}

void LoadingFullScreenView::Play(const Ptr<AnimatorController>& controller) {
    Log::Info("LoadingFullScreenView Animator: " + controller->Name());
    _animator->SetController(controller);
}

void LoadingFullScreenView::ShowTutorialPart() {
    const int count = static_cast<int>(_tutorialParts.size());
    int shown = PlayerLevel() - kFirstTutorialLevel;
    // With three tips, level 2 shows index 0 and level 4 index 2; level 5 gives 3, and level 1
    // gives -1, so both draw at random.
    if (shown < 0 || shown >= count) {
        shown = Random::Cosmetic().Next(count);
    }
    for (int i = 0; i < count; ++i) {
        _tutorialParts[i]->SetActive(i == shown);
    }
}

void LoadingFullScreenView::PlayRoomCompleteSound() {
    AudioController::Instance().PlaySFX("sound/sfx/sfx_room_curtain/sfx_room_curtain.wav");
    AudioController::Instance().PlayDelayedBGMusic("sound/bg_music/bg_flythrough/bg_flythrough.wav",
                                                   kFlythroughMusicDelay);
}

DESCRIBE(LoadingFullScreenView) {
    FIELD(_animator);
    FIELD(_alternateControllers);
    OPTIONAL_FIELD(_tutorialParts);
    HANDLER(PlayRoomCompleteSound);
}

} // namespace velmora
