#pragma once

#include "leaderboards/races/RaceDialogs.h"

namespace velmora {

class FontController;
class Theme;
class ThemedObject;

/// What the endless-lives race is: how a rainbow scores and the hour of endless lives that joining gives.
class InfiniteEnergyBoostInfoView : public RaceInfoView {
    DESCRIBED(InfiniteEnergyBoostInfoView, RaceInfoView)
public:
    static constexpr const char* kTemplate = "events/infenergyboostlb/InfEnergyBoostLBInfoDialog";

    /// Only while leaderboards are on.
    static void Present(const Action<>& callback = {});
    void Configure(const Action<>& callback) override;

private:
    Ref<FontController> bodyText;
};

/// The race's intro: the race against others with an hour of endless lives, counted down to the race's own end.
class InfiniteEnergyBoostIntroView : public ScoreLeaderboardIntroView {
    DESCRIBED(InfiniteEnergyBoostIntroView, ScoreLeaderboardIntroView)
public:
    void Configure() override;
    int64_t GetTimeRemaining() const override;

protected:
    void Start() override;

private:
    Ref<ThemedObject> _themedObject;
    Ptr<Theme> newPuzzleEngineTheme;
    Ptr<Theme> oldPuzzleEngineTheme;
};

} // namespace velmora
