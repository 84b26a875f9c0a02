#pragma once

#include "leaderboards/races/RaceDialogs.h"

namespace velmora {

class FontController;

/// How the total-wins race is played: every win counts, and the first three to fifteen take the places.
class TotalWinsInfoView : public RaceInfoView {
    DESCRIBED(TotalWinsInfoView, RaceInfoView)
public:
    static constexpr const char* kTemplatePath = "events/totalwinsrace/TotalWinsRaceInfoDialog";

    /// Only while the leaderboards are on.
    static void Present(const Action<>& callback);
    void Configure(const Action<>& callback) override;

private:
    Ref<FontController> winCountText;
    Ref<FontController> bodyText;
};

/// The intro of the total-wins race, or the word that it has ended.
class TotalWinsLeaderboardIntroView : public RaceIntroView {
    DESCRIBED(TotalWinsLeaderboardIntroView, RaceIntroView)
public:
    void Configure() override;

protected:
    RaceManager& Race() const override;
};

} // namespace velmora
