/*
 * Runs a video from request to result, with the game frozen in between. `Show` refuses or hands
 * over to `PrepareForVideoStart`, which resets the state of the current video and freezes the
 * game. SDK events then arrive through `OnDisplayed`, `RewardEarned` and `HandleVideoEnd`, which
 * thaws the game and calls back. A rewarded video that closes without its reward gets a short
 * grace period in `WaitForReward`. Both ad types share this state, so one video can play at a
 * time.
 */
#include "services/ads/AdMediationManager.h"

#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "messages/user/WatchHistoryMessasge.h"
#include "services/Hooks.h"
#include "services/ads/AdSettings.h"
#include "services/ads/WatchHistoryManager.h"
#include "services/audio/AudioController.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"

namespace velmora {
namespace {

constexpr std::array kPlaytimeMilestones = {15, 30, 45, 60, 75, 90};
constexpr float kPendingRewardSeconds = 1;

std::string MilestoneKey(int seconds) {
    return Format("CurrentVideoPlaytime{0}Sec", seconds);
}

void SetUserMetadata(std::string_view key, const FormatArg& value) {
    Breadcrumbs::AddMetadata("user", key, value);
}

// These texts reach the callback and the watch history, so changing one changes recorded data.
const char* EndStateText(VideoEndState endState) {
    switch (endState) {
    case VideoEndState::Closed: return "closed";
    case VideoEndState::Rewarded: return "rewarded";
    case VideoEndState::RewardPending: return "rewardPending";
    case VideoEndState::Failed: break;
    }
    return "failed";
}

} // namespace

void AdMediationManager::ShowRewardedVideo(const std::string& placement, ShowVideoCallback showVideoCallback) {
    Show(_rewarded, placement, std::move(showVideoCallback));
}

bool AdMediationManager::ShowInterstitialVideo(const std::string& placement, ShowVideoCallback showVideoCallback) {
    return Show(_interstitial, placement, std::move(showVideoCallback));
}

void AdMediationManager::RewardEarned() {
    Log::Info("AdMediationManager.RewardEarned()");
    _rewardEarned = true;
}

bool AdMediationManager::Show(const AdSlot& slot, const std::string& placement, ShowVideoCallback callback) {
    Log::Info("AdMediationManager.Show{0}({1})", slot.name, placement);
    // A refusal calls back before `Show` returns and leaves the state of a running video alone.
    if (_isShowingVideo || !IsReady(slot)) {
        callback.InvokeIfSet(false, EndStateText(VideoEndState::Failed),
                             _isShowingVideo ? "alreadyShowingVideo" : "videoNotAvailable");
        return false;
    }
    // Comes before the SDK's `Show`, so that an event raised during that call finds the new
    // video's state and not the last one's.
    PrepareForVideoStart(placement, std::move(callback));
    if (slot.type == AdType::RewardedVideo) {
        _mostRecentRewardedVideoFailureReason.clear();
    }
    if (Hooks().adConfig().debugForceRewardedVideoShowError) {
        StartCoroutine(FailNextFrame(slot.type));
    } else {
        AdMediationSdk::Instance().Show(slot.type, slot.adUnitId, placement);
    }
    return true;
}

Routine AdMediationManager::FailNextFrame(AdType type) {
    // Lets `Show` return true before the failure arrives, which then takes the same path as a real
    // one: tracked, reloaded, thawed and called back.
    co_yield NextFrame();
    OnAdEvent({.adType = type,
               .type = AdEventType::AdDisplayFailed,
               .errorInfo = AdErrorInfo{.message = "Debug Forced Failure"}});
}

void AdMediationManager::PrepareForVideoStart(const std::string& placement, ShowVideoCallback callback) {
    Log::Info("AdMediationManager.PrepareForVideoStart({0})", placement);
    _placement = placement;
    _showVideoCallback = std::move(callback);
    SetIsShowingVideo(true);
    _rewardEarned = false;
    _startTime = TimeUtils::Now();
    _watchHistoryMessage = WatchHistoryManager::CreateNewWatchHistory(placement);
    // The last video's routine may still be in its one-second wait. If it woke after
    // `_isShowingVideo` had turned true again, two loops would run.
    _trackPlaytimeCoroutine.Stop();
    _trackPlaytimeCoroutine = StartCoroutine(TrackPlaytime());
    FreezeGame();
}

// Saves what `ThawGame` needs before changing it. A second freeze without a thaw would save a
// volume of 0; the check in `Show` prevents that.
void AdMediationManager::FreezeGame() {
    _priorMusicVolume = AudioController::Instance().MasterVolumeMusic();
    AudioController::Instance().SetMasterVolumeMusic(0, true);
    Hooks().setRenderingPaused(true);
    _priorActiveCameras = Camera::AllCameras();
    for (const Ref<Camera>& camera : _priorActiveCameras) {
        camera->SetEnabled(false);
    }
    Time::SetTimeScale(0);
}

void AdMediationManager::ThawGame() {
    // Taking the list leaves no cameras behind for a later thaw. A reference may be empty by now,
    // hence the test.
    for (const Ref<Camera>& camera : std::exchange(_priorActiveCameras, {})) {
        if (camera) {
            camera->SetEnabled(true);
        }
    }
    Hooks().setRenderingPaused(false);
    AudioController::Instance().SetMasterVolumeMusic(_priorMusicVolume, true);
    Time::SetTimeScale(1);
}

void AdMediationManager::OnApplicationQuit() {
    // The silence is stored, and would otherwise outlast the video.
    if (_isShowingVideo) {
        AudioController::Instance().SetMasterVolumeMusic(_priorMusicVolume, true);
    }
}

void AdMediationManager::SetIsShowingVideo(bool showing) {
    _isShowingVideo = showing;
    SetUserMetadata("IsShowingVideo", showing);
}

// Updates once a second in real time, since the time scale is 0. With 120 seconds from earlier
// videos and 20 in this one, the total reads 140 and only the 15-second milestone is set.
Routine AdMediationManager::TrackPlaytime() {
    while (_isShowingVideo) {
        const int64_t elapsed = SecondsSinceStart();
        SetUserMetadata("CurrentVideoPlaytime", elapsed);
        SetUserMetadata("TotalVideoPlaytime", elapsed + TotalVideoPlaytime);
        for (const int milestone : kPlaytimeMilestones) {
            if (elapsed > milestone) {
                SetUserMetadata(MilestoneKey(milestone), true);
            }
        }
        _watchHistoryMessage->watchDuration = elapsed;
        co_yield WaitForSecondsRealtime(1);
    }
}

int64_t AdMediationManager::SecondsSinceStart() const {
    return TimeUtils::Now() - _startTime;
}

void AdMediationManager::OnDisplayed(const std::optional<AdInfo>& adInfo) {
    // Restarts the clock set in `PrepareForVideoStart`, so that the wait for the ad to appear is
    // not counted as watching.
    _startTime = TimeUtils::Now();
    const std::string network = adInfo && !adInfo->networkName.empty() ? adInfo->networkName : "Unknown";
    ++_videoCountByNetwork[network];
    if (_watchHistoryMessage) {
        _watchHistoryMessage->networkName = network;
    }
}

// A limit of 0 turns the automatic reward off. With 30, closing after 30 seconds is still pending
// and after 31 is rewarded, unless the reward was earned before.
VideoEndState AdMediationManager::EndStateOfHiddenRewardedVideo() const {
    const int automaticAfter = CurrentAdSettings()->automaticRewardAfterSeconds;
    const bool watchedLongEnough = automaticAfter > 0 && SecondsSinceStart() > automaticAfter;
    return _rewardEarned || watchedLongEnough ? VideoEndState::Rewarded : VideoEndState::RewardPending;
}

void AdMediationManager::HandleVideoEnd(VideoEndState endState, const std::optional<AdErrorInfo>& errorInfo) {
    Log::Info("AdMediationManager.HandleVideoEnd({0}, {1})", endState, errorInfo);
    // An end event without a running video stops here, so one video is not counted or called back
    // twice.
    if (!_isShowingVideo) {
        return;
    }
    UpdateTotals();
    // This comes first because the render system refuses to resume while a video is showing.
    SetIsShowingVideo(false);
    ThawGame();

    _watchHistoryMessage->endState = EndStateText(endState);
    _watchHistoryMessage->watchDuration = SecondsSinceStart();
    _watchHistoryMessage->errorInfo = Concat(errorInfo);
    _placement.clear();

    // The callback runs last, so that it can throw or start another video without leaving the game frozen.
    const ShowVideoCallback callback = std::exchange(_showVideoCallback, {});
    if (endState == VideoEndState::RewardPending) {
        // The record and the callback are passed along because the members belong to whichever
        // video comes next.
        StartCoroutine(WaitForReward(_watchHistoryMessage, callback));
    } else {
        callback.InvokeIfSet(endState == VideoEndState::Rewarded, EndStateText(endState),
                             errorInfo ? EnumName(errorInfo->code) : "");
    }
}

void AdMediationManager::UpdateTotals() {
    ++TotalVideoCount;
    TotalVideoPlaytime += SecondsSinceStart();
    SetUserMetadata("TotalVideoPlaytime", TotalVideoPlaytime);
    SetUserMetadata("TotalVideoCount", TotalVideoCount);
    Breadcrumbs::RemoveMetadata("user", "CurrentVideoPlaytime");
    for (const int milestone : kPlaytimeMilestones) {
        Breadcrumbs::RemoveMetadata("user", MilestoneKey(milestone));
    }
    for (const auto& [network, count] : _videoCountByNetwork) {
        SetUserMetadata("TotalVideoCount_" + network, count);
    }
}

Routine AdMediationManager::WaitForReward(Ptr<WatchHistoryMessasge> watch, ShowVideoCallback callback) {
    Hooks().presentProcessingDialog("app/Dialogs/ProcessingViewDialog");
    co_yield WaitForSecondsRealtime(kPendingRewardSeconds);
    Hooks().dismissProcessingDialog();
    // A reward event during the wait has set the flag by now, so a reward that trails the closing
    // of the ad is still granted.
    watch->endState = _rewardEarned ? "rewardPendingGranted" : "rewardPendingDenied";
    callback.InvokeIfSet(_rewardEarned, watch->endState, "");
}

} // namespace velmora
