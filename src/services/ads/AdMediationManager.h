#pragma once

#include "core/events/Singleton.h"
#include "engine/core/Signal.h"
#include "platform/ads/AdMediationSdk.h"

namespace velmora {

class Camera;
class WatchHistoryMessasge;

NAMED_ENUM(VideoEndState, Failed, Closed, Rewarded, RewardPending);

/// The bridge to the ad service. It keeps one ad of each type loaded, freezes the game while one plays, and reports
/// what happens. Whether an ad may be shown is for `RewardedVideoManager` and `InterstitialManager` to say.
class AdMediationManager : public Singleton<AdMediationManager> {
    DESCRIBED(AdMediationManager, Component)

public:
    /// Told whether the reward was earned, how the video ended, and the error if there was one.
    using ShowVideoCallback = Action<bool, const std::string&, const std::string&>;

    Signal<> OnRewardedVideoAvailable;
    /// Seconds watched, and videos ended, in this run.
    int64_t TotalVideoPlaytime = 0;
    int TotalVideoCount = 0;

    static std::string RewardedVideoAdUnitId();
    static std::string InterstitialAdUnitId();
    static bool IsRewardedVideoConfigured() { return !RewardedVideoAdUnitId().empty(); }
    static bool IsInterstitialVideoConfigured() { return !InterstitialAdUnitId().empty(); }

    void Setup();
    void ShowMediationDebugger();

    void LoadRewardedVideo() { Load(_rewarded); }
    void LoadInterstitialVideo() { Load(_interstitial); }
    bool IsRewardedVideoReady() const { return IsReady(_rewarded); }
    bool IsInterstitialVideoReady() const { return IsReady(_interstitial); }
    std::string GetRewardedVideoUnavailbleReason() const;

    /// Every outcome arrives through the callback.
    void ShowRewardedVideo(const std::string& placement, ShowVideoCallback showVideoCallback);
    /// False when the show was refused; the callback has then been called.
    bool ShowInterstitialVideo(const std::string& placement, ShowVideoCallback showVideoCallback);
    bool IsShowingVideo() const { return _isShowingVideo; }
    void RewardEarned();

    /// Game events for the ad service. Those that come before it is ready are dropped.
    void TrackLevelStart(int level);
    void TrackLevelComplete(int level);
    void TrackCoins(int64_t coins);
    void TrackGems(int64_t gems);

private:
    /// The load cycle of one type of ad.
    struct AdSlot {
        AdType type;
        /// As it appears in the log.
        const char* name;
        std::string adUnitId;
        /// The service has answered a load, one way or the other.
        bool loadRequested = false;
        /// Set from the start of a load until its answer.
        Routine loadCoroutine;
        int retryCount = 0;
    };

    void OnApplicationQuit() override;
    void OnAdEvent(const AdEvent& event);
    void OnLoadAnswered(AdSlot& slot, const AdEvent& event);
    void OnVideoGone(AdSlot& slot, const AdEvent& event);
    void RememberFailure(const AdEvent& event);

    bool IsReady(const AdSlot& slot) const;
    void Load(AdSlot& slot);
    Routine LoadCoroutine(AdType type);
    AdSlot& SlotOf(AdType type) { return type == AdType::RewardedVideo ? _rewarded : _interstitial; }

    bool Show(const AdSlot& slot, const std::string& placement, ShowVideoCallback callback);
    Routine FailNextFrame(AdType type);
    void PrepareForVideoStart(const std::string& placement, ShowVideoCallback callback);
    void FreezeGame();
    void ThawGame();
    void SetIsShowingVideo(bool showing);
    Routine TrackPlaytime();
    int64_t SecondsSinceStart() const;
    void OnDisplayed(const std::optional<AdInfo>& adInfo);
    VideoEndState EndStateOfHiddenRewardedVideo() const;
    void HandleVideoEnd(VideoEndState endState, const std::optional<AdErrorInfo>& errorInfo);
    void UpdateTotals();
    Routine WaitForReward(Ptr<WatchHistoryMessasge> watch, ShowVideoCallback callback);

    void TrackEvent(const AdEvent& event);
    void ReportRevenueToAnalyticsSDKs(const AdInfo& adInfo);
    void SendGameEvent(const std::string& name, const OrderedMap<std::string, std::string>& parameters);

    bool _isInitialized = false;
    bool _showMediationDebuggerOnInitialize = false;
    AdSlot _rewarded{AdType::RewardedVideo, "RewardedVideo", RewardedVideoAdUnitId()};
    AdSlot _interstitial{AdType::Interstitial, "InterstitialVideo", InterstitialAdUnitId()};
    std::string _mostRecentRewardedVideoFailureReason;

    bool _isShowingVideo = false;
    ShowVideoCallback _showVideoCallback;
    std::string _placement;
    float _priorMusicVolume = 0;
    std::vector<Ref<Camera>> _priorActiveCameras;
    int64_t _startTime = 0;
    Routine _trackPlaytimeCoroutine;
    Ptr<WatchHistoryMessasge> _watchHistoryMessage;
    bool _rewardEarned = false;
    OrderedMap<std::string, int> _videoCountByNetwork;
};

} // namespace velmora
