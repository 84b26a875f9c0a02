#pragma once

#include "leaderboards/races/RaceDialogs.h"

namespace velmora {

class FontController;

/// How the round streak race is played: three rounds, a streak of wins each, the first to finish takes the round.
class ThreeRoundStreakInfoView : public RaceInfoView {
    DESCRIBED(ThreeRoundStreakInfoView, RaceInfoView)
public:
    static constexpr const char* kTemplatePath = "events/3roundstreakrace/3RoundStreakRaceInfoDialog";

    /// Only while the leaderboards are on.
    static void Present(const Action<>& callback);
};

/// The intro of a round: the first round's invitation, the next round's, or the word that the race has ended.
class ThreeRoundStreakLeaderboardIntroView : public RaceIntroView {
    DESCRIBED(ThreeRoundStreakLeaderboardIntroView, RaceIntroView)
public:
    void Configure() override;
    void ConfigureCompleted() override;

protected:
    RaceManager& Race() const override;

private:
    void SetStage();

    Ref<GameObject> _newRoundContainer;
    Ref<FontController> _currentStageText;
    Ref<ThemedObject> _themedObject;
    std::vector<Ptr<Theme>> _stageThemes;
};

} // namespace velmora
