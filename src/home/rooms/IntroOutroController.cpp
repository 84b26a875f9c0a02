/*
 * Plays a room's intro or outro by giving its animator a controller, then watches it frame by
 * frame until it ends. Both play routines start the animation and voice-over, then hand the
 * completion callback to PlayAnimation, which alone decides when the animation is over. They share
 * the _earlyExit flag: whichever routine sees it set clears it and returns without calling the
 * callback.
 */
#include "home/rooms/IntroOutroController.h"

#include "app/control/VoiceoverManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/ComponentSearch.h"
#include "home/HomeController.h"
#include "home/RoomLooks.h"
#include "home/camera/HomeCamera.h"
#include "messages/content/ConversationMessage.h"
#include "render/pipeline/RenderSystem.h"
#include "services/audio/AudioController.h"

namespace velmora {

namespace {

constexpr char kBlueprintMusic[] = "sound/bg_music/bg_blueprint_loop/bg_blueprint_loop.wav";
constexpr char kFlythroughMusic[] = "sound/bg_music/bg_flythrough/bg_flythrough.wav";
constexpr float kBlueprintMusicDelay = 0.5f;
constexpr float kMusicVolume = 1.0f;

} // namespace

Ref<IntroOutroController> IntroOutroController::Find() {
    const Ref<HomeController> home = HomeController::Instance();
    const Ref<GameObject> room = home ? home->RoomRootObject() : nullptr;
    // The flag lets the search include inactive children. Once the home has a room, only that room
    // is searched, so the result is null if it holds no controller; the scene-wide search serves
    // only when there is no home or room.
    return room ? room->GetComponentInChildren<IntroOutroController>(true) : FindObjectOfType<IntroOutroController>();
}

void IntroOutroController::Awake() {
    if (_animator) {
        // Switched off and emptied, so that nothing plays until StartAnimation supplies a
        // controller.
        _animator->SetEnabled(false);
        _animator->SetController(nullptr);
    }
}

bool IntroOutroController::StartAnimation(const Ptr<AnimatorController>& controller) {
    // False means that nothing was touched, and the callers then complete at once instead of
    // waiting.
    if (!controller || !_animator) {
        return false;
    }
    _animator->SetController(controller);
    // PlayAnimation takes a disabled animator for a finished one, so it must be enabled before
    // that routine first looks.
    _animator->SetEnabled(true);
    _animator->SetTrigger("Start");
    return true;
}

Routine IntroOutroController::PlayIntroAnimation(Action<> onCompletion, Ptr<ConversationMessage> config) {
    // An exit asked for before the start is used up here, so it cancels this one play and not the
    // next.
    if (_earlyExit) {
        _earlyExit = false;
        if (_animator) {
            _animator->SetEnabled(false);
        }
        co_return;
    }
    const Ref<HomeController> home = HomeController::Instance();
    if (home) {
        // Undone on both ways out below: directly when there is nothing to play, else by
        // PlayAnimation, which is told that this is an intro.
        home->Looks().SetBlueprintMode(true);
    }
    if (StartAnimation(_introAnimation)) {
        AudioController::Instance().PlayBGMusic(kBlueprintMusic, kMusicVolume, false, true, false,
                                                kBlueprintMusicDelay);
        VoiceoverManager::Instance().PlayVoiceOverForFlythrough(VoiceoverManager::VoiceEvent::IntroFlythrough,
                                                                config ? config->voiceOverIds : std::vector<int>());
    } else {
        // Nothing to play: the step is over, once.
        if (home) {
            home->Looks().RevertTemporaryModifications();
        }
        onCompletion.InvokeIfSet();
        co_return;
    }
    co_yield PlayAnimation(std::move(onCompletion), true);
}

Routine IntroOutroController::PlayOutroAnimation(Action<> onCompletion, Ptr<ConversationMessage> config) {
    AudioController::Instance().PlayBGMusic(kFlythroughMusic, false, true, false);
    if (_earlyExit) {
        _earlyExit = false;
        if (_animator) {
            _animator->SetEnabled(false);
        }
        co_return;
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Looks().SetOutroMode();
    }
    if (!StartAnimation(_outroAnimation)) {
        onCompletion.InvokeIfSet();
        co_return;
    }
    VoiceoverManager::Instance().PlayVoiceOverForFlythrough(VoiceoverManager::VoiceEvent::OutroFlythrough,
                                                            config ? config->voiceOverIds : std::vector<int>());
    // With false, PlayAnimation leaves the looks alone, so the outro mode set above outlasts the
    // animation.
    co_yield PlayAnimation(std::move(onCompletion), false);
}

Routine IntroOutroController::PlayAnimation(Action<> onCompletion, bool intro) {
    while (true) {
        // No clip length is measured: the end shows only in the animator being gone, disabled or
        // inactive in the scene.
        const bool playing = _animator && _animator->Enabled() && _animator->GetGameObject()->ActiveInHierarchy();
        if (!playing || _earlyExit) {
            if (_animator) {
                _animator->SetController(nullptr);
            }
            const Ref<HomeController> home = HomeController::Instance();
            if (intro && home) {
                // Comes before the callback, so that the callback finds the blueprint looks
                // already reverted.
                home->Looks().RevertTemporaryModifications();
            }
            // A natural end reports completion. An early exit drops the callback and must disable
            // the animator itself, as it may still be running.
            if (!_earlyExit) {
                onCompletion.InvokeIfSet();
            } else if (_animator) {
                _animator->SetEnabled(false);
            }
            // Cleared last, because the branches above still read it.
            _earlyExit = false;
            co_return;
        }
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->GetHomeCameraRig().RefreshForIntroOutro();
        }
        // Repeated each frame, so that the auto-pause is put off for as long as the animation
        // plays.
        RenderSystem::Instance().RestartAutoPause();
        co_yield NextFrame();
    }
}

DESCRIBE(IntroOutroController) {
    FIELD(_animator);
    FIELD(_introAnimation);
    FIELD(_outroAnimation);
}

} // namespace velmora
