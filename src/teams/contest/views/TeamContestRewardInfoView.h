#pragma once

#include "engine/scene/Component.h"
#include "ui/back/AndroidBackButtonManager.h"

#include <array>
#include <vector>

namespace velmora {

class CountdownLabel;
class FontController;
class Image;

/// What a contest's places pay: the trophies and coins of each of the five places, and the share of coins that the
/// team's league adds, with the gold season's time left for a team that has been gold.
class TeamContestRewardInfoView : public Component, public IAndroidBackButtonCallbackHandler {
    DESCRIBED(TeamContestRewardInfoView, Component)
public:
    static constexpr char kTemplatePath[] = "features/team/TeamContestRewardInfoDialog";
    static constexpr int kPlaces = 5;
    /// A team whose rewards are reduced wins or loses this share of the trophies.
    static constexpr int kReducedTrophiesDivisor = 5;
    static constexpr std::array<int, kPlaces> kTrophyRewards = {100, 50, -25, -50, -100};

    static void Present();
    /// "+5", "-5" or "0".
    static std::string SignedNumber(int value);

    void Configure();
    void FtueNextTapped();
    void LeagueInfoTapped();
    void HideDialog();
    /// The back key goes on with the team's first-time flow while it runs, as the step's button does.
    void Invoke() override;

private:
    void RefreshFtue();

    Ref<GameObject> _rewardsContainer;
    Ref<GameObject> _rewardsWithGemsContainer;
    std::vector<Ref<FontController>> _trophyCountTexts;
    std::vector<Ref<FontController>> _trophyCountTextsWithGems;
    std::vector<Ref<FontController>> _coinCountTexts;
    std::vector<Ref<FontController>> _coinCountTextsWithGems;
    std::vector<Ref<FontController>> _gemCountTexts;
    Ref<FontController> _bonusTrophyText;
    Ref<GameObject> _ftueContainer;
    Ref<GameObject> _ftueStep10Container;
    Ref<GameObject> _ftueStep11Container;
    Ref<GameObject> _seasonTimerContainer;
    Ref<CountdownLabel> _seasonTimer;
    std::vector<Ref<Image>> _teamBadges;
    Ref<GameObject> _goldLeagueContainer;
    Ref<GameObject> _silverLeagueContainer;
    Ref<GameObject> _bronzeLeagueContainer;
    Ref<GameObject> _noLeagueContainer;
    Ref<FontController> _goldRulesText;
    Ref<FontController> _goldCoinsText;
    Ref<FontController> _silverCoinsText;
    Ref<FontController> _bronzeCoinsText;
};

} // namespace velmora
