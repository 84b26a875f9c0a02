#pragma once

#include "engine/core/Delegate.h"

namespace velmora {

/// Shows interstitial videos at the end of a level, at most at every second one.
class InterstitialManager {
public:
    static InterstitialManager& Instance();

    /// Does nothing until interstitials are enabled, and nothing after its first success.
    void Setup();
    bool IsConfigured() const;
    bool IsShowingVideo() const;

    /// Has an ad loaded, ahead of a possible `Show`.
    void Request();
    /// True when a video was started; the handler then runs when it has ended.
    bool Show(const std::string& placement, Action<> completionHandler = nullptr);

    static void TrackInterstitialState(const std::string& result, const std::string& reason,
                                       const std::string& error = {});

private:
    bool _isSetup = false;
};

} // namespace velmora
