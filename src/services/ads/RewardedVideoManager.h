#pragma once

#include "engine/core/Signal.h"

namespace velmora {

/// Offers rewarded videos for named placements, such as "HUD" or "Game_Over_More".
class RewardedVideoManager : public Object {
public:
    /// Raised whenever a rewarded ad has loaded.
    Signal<> OnVideoAvailable;

    static RewardedVideoManager& Instance();

    /// Does nothing until rewarded videos are enabled, and nothing after its first success.
    void Setup();
    bool IsConfigured() const;
    bool IsShowingVideo() const;

    /// Whether the placement is allowed, not capped, and has an ad loaded.
    bool IsReadyForPlacement(const std::string& placement) const;
    std::string GetVideoUnavailbleReason(const std::string& placement) const;

    /// Does not ask `IsReadyForPlacement` again. The three values go into the analytics event: the level, the attempt
    /// and a context tag. The handler is told whether the reward was earned.
    void Show(const std::string& placement, const FormatArg& d3, const FormatArg& d4, const FormatArg& d5,
              Action<bool> completionHandler);

private:
    bool _isSetup = false;
};

} // namespace velmora
