#include "config/game/AppConfig.h"

#include "config/experiments/Experiments.h"
#include "config/game/TableBuilding.h"
#include "messages/events/BoostStreakMessages.h"
#include "messages/events/ChainRewardsMessages.h"
#include "messages/events/TeamChestMessages.h"
#include "messages/referral/ReferralMessages.h"

namespace velmora {

using namespace TableBuilding;

// Rewards are written {item id, quantity}; ItemIds names the ids.

namespace {

using RewardList = AppConfig::RewardList;
using LevelRewards = AppConfig::LevelRewards;
using ItemList = std::initializer_list<Item>;

constexpr int kGemDripGems = 25;

template <class Message = LevelRewardMessage>
Ptr<Message> Step(int level, ItemList items) {
    const Ptr<Message> step = New<Message>();
    step->level = level;
    step->items = Items(items);
    return step;
}

Ptr<BoostStreakLevelRewardMessage> StreakStage(int level, ItemList items) {
    const auto stage = Step<BoostStreakLevelRewardMessage>(level, items);
    stage->penalty = level;
    stage->boxID = level;
    return stage;
}

Ptr<TeamChestLevelMessage> TeamChest(int level, int target, ItemList items) {
    const auto chest = New<TeamChestLevelMessage>();
    chest->level = level;
    chest->target = target;
    chest->reward = Items(items);
    return chest;
}

Ptr<SocialReferralRewardMessage> Referral(int friendLevel, ItemList items) {
    const auto reward = New<SocialReferralRewardMessage>();
    reward->level = friendLevel;
    reward->rewards = Items(items);
    return reward;
}

Ptr<ChainRewardsNodeMessage> ChainNode(ItemList items, std::string productId = {}) {
    const auto node = New<ChainRewardsNodeMessage>();
    node->productId = std::move(productId);
    node->rewards = Items(items);
    return node;
}

Ptr<RewardItemMessage> GemDrip() {
    return New<RewardItemMessage>(AppConfig::GemItemId, kGemDripGems);
}

Ptr<LevelRewardMessage> QualificationAt(int score) {
    return Step(score, {{AppConfig::UnlimitedLives1HourItemId, 1}});
}

RewardList EpisodeBonusRewardsOld() {
    return Items({{1210, 1}, {1301, 100}});
}

RewardList EpisodeBonusRewardsNew() {
    return Items({{1210, 1}, {1710, 1}, {1720, 1}, {1730, 1}, {1750, 1}, {1770, 1}, {1760, 1}, {1780, 1}});
}

std::vector<Ptr<BoostStreakLevelRewardMessage>> Boost3Rewards_Candy() {
    return {
        StreakStage(1, {{1071, 1}}),
        StreakStage(2, {{1071, 1}, {1072, 1}}),
        StreakStage(3, {{1071, 1}, {1072, 1}, {1073, 1}}),
    };
}

std::vector<Ptr<BoostStreakLevelRewardMessage>> Boost3Rewards_Arctic() {
    return {
        StreakStage(1, {{1651, 1}, {1652, 1}}),
        StreakStage(2, {{1651, 1}, {1652, 1}, {1653, 1}}),
        StreakStage(3, {{1651, 1}, {1652, 1}, {1653, 1}, {1654, 1}}),
    };
}

LevelRewards StreakChestRewardsOld() {
    return {
        Step(1, {{1301, 1000}}), Step(2, {{1301, 1000}}), Step(3, {{1040, 1}}),  Step(4, {{1030, 1}}),
        Step(5, {{1010, 1}}),    Step(6, {{1301, 1500}}), Step(7, {{1040, 1}}),  Step(8, {{1030, 1}}),
        Step(9, {{1301, 2000}}), Step(10, {{1010, 1}}),   Step(11, {{1030, 1}}), Step(12, {{1301, 5000}}),
    };
}

LevelRewards StreakChestRewardsNew() {
    return {
        Step(1, {{1301, 2000}}),
        Step(2, {{1301, 3000}, {1720, 3}}),
        Step(3, {{1710, 3}}),
        Step(4, {{1770, 3}}),
        Step(5, {{1730, 3}}),
        Step(6, {{1301, 4000}, {1750, 1}}),
        Step(7, {{1780, 3}}),
        Step(8, {{1760, 3}}),
        Step(9, {{1301, 5000}, {1831, 1}}),
        Step(10, {{1823, 1}}),
        Step(11, {{1750, 5}}),
        Step(12, {{1301, 10000}, {1803, 1}}),
    };
}

std::vector<Ptr<TeamChestLevelMessage>> TeamChestLevelsOld() {
    return {
        TeamChest(1, 50, {{1301, 150}}),     TeamChest(2, 120, {{1301, 350}}),  TeamChest(3, 200, {{1301, 550}}),
        TeamChest(4, 300, {{1301, 750}}),    TeamChest(5, 425, {{1301, 1000}}), TeamChest(6, 550, {{1301, 1250}}),
        TeamChest(7, 700, {{1301, 1500}}),   TeamChest(8, 850, {{1301, 1900}}), TeamChest(9, 1000, {{1301, 2400}}),
        TeamChest(10, 1200, {{1301, 3000}}),
    };
}

std::vector<Ptr<TeamChestLevelMessage>> TeamChestLevelsNew() {
    return {
        TeamChest(1, 50, {{1210, 1}}),
        TeamChest(2, 120, {{1210, 1}, {1720, 2}}),
        TeamChest(3, 200, {{1210, 1}, {1720, 2}, {1710, 2}}),
        TeamChest(4, 300, {{1210, 1}, {1720, 2}, {1710, 2}, {1760, 2}}),
        TeamChest(5, 425, {{1210, 1}, {1720, 2}, {1710, 2}, {1760, 2}, {1301, 1000}, {1730, 2}}),
        TeamChest(6, 550, {{1210, 1}, {1720, 2}, {1710, 2}, {1760, 2}, {1301, 1000}, {1730, 2}, {1770, 2}}),
        TeamChest(7, 700, {{1210, 1}, {1720, 2}, {1710, 2}, {1760, 2}, {1301, 1000}, {1730, 2}, {1770, 4}, {1750, 2}}),
        TeamChest(
            8, 850,
            {{1210, 1}, {1720, 2}, {1710, 2}, {1760, 2}, {1301, 1000}, {1730, 2}, {1770, 4}, {1750, 2}, {1832, 1}}),
        TeamChest(9, 1000,
                  {{1210, 1},
                   {1720, 2},
                   {1710, 2},
                   {1760, 2},
                   {1301, 3000},
                   {1730, 2},
                   {1770, 4},
                   {1750, 2},
                   {1832, 1},
                   {1821, 1}}),
        TeamChest(10, 1200,
                  {{1210, 1},
                   {1720, 2},
                   {1710, 2},
                   {1760, 2},
                   {1301, 3000},
                   {1730, 6},
                   {1750, 2},
                   {1832, 1},
                   {1823, 1},
                   {1803, 1}}),
    };
}

std::vector<Ptr<SocialReferralRewardMessage>> SocialReferralRewards_Candy() {
    return {
        Referral(50, {{1301, 1000}}),
        Referral(100, {{1301, 1000}, {1040, 1}}),
        Referral(200, {{1301, 1000}, {1130, 3}}),
        Referral(300, {{1301, 2000}, {1110, 4}}),
        Referral(500, {{1301, 5000}, {1080, 5}}),
    };
}

std::vector<Ptr<SocialReferralRewardMessage>> SocialReferralRewards_Arctic() {
    return {
        Referral(50, {{1301, 1000}}),
        Referral(100, {{1301, 1000}, {1750, 1}}),
        Referral(200, {{1301, 1000}, {1720, 3}}),
        Referral(300, {{1301, 2000}, {1730, 4}}),
        Referral(500, {{1301, 5000}, {1080, 5}}),
    };
}

LevelRewards LeaderboardRankRewardsOld() {
    return {
        Step(1, {{1200, 1}, {1110, 3}, {1120, 3}, {1130, 2}, {1040, 1}}),
        Step(2, {{1210, 1}, {1110, 1}, {1120, 2}, {1130, 2}, {1040, 1}}),
        Step(3, {{1110, 2}, {1120, 1}, {1130, 1}, {1040, 1}}),
        Step(4, {{1110, 2}, {1120, 1}}),
    };
}

LevelRewards LeaderboardRankRewardsNew() {
    return {
        Step(1, {{1220, 1}, {1730, 3}, {1710, 3}, {1720, 3}, {1770, 3}, {1750, 1}, {1780, 1}, {1760, 1}}),
        Step(2, {{1200, 1}, {1730, 2}, {1710, 2}, {1720, 2}, {1750, 1}, {1780, 1}}),
        Step(3, {{1210, 1}, {1730, 2}, {1710, 2}, {1720, 2}, {1770, 2}}),
        Step(4, {{1210, 1}, {1730, 1}, {1710, 1}, {1720, 1}, {1770, 1}}),
        Step(5, {{1730, 1}, {1710, 1}, {1720, 1}, {1770, 1}}),
    };
}

LevelRewards LeaderboardTotalWinsRewardsCandy() {
    return {
        Step(1, {{1210, 1}, {1301, 7000}}),
        Step(2, {{1250, 1}, {1301, 4000}}),
        Step(3, {{1301, 3000}}),
    };
}

LevelRewards LeaderboardTotalWinsRewardsArctic() {
    return {
        Step(1, {{1210, 1}, {1710, 1}, {1720, 1}, {1730, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}}),
        Step(2, {{1250, 1}, {1710, 1}, {1720, 1}, {1730, 1}, {1750, 1}}),
        Step(3, {{1710, 1}, {1720, 1}, {1750, 1}}),
    };
}

LevelRewards LeaderboardRoundStreakRewardsCandy() {
    return {
        Step(1, {{1240, 1}, {1301, 2000}}),
        Step(2, {{1250, 1}, {1301, 3000}}),
        Step(3, {{1250, 1}, {1301, 5000}}),
    };
}

LevelRewards LeaderboardRoundStreakRewardsArctic() {
    return {
        Step(1, {{1240, 1}, {1821, 1}, {1750, 1}, {1780, 1}}),
        Step(2, {{1250, 1}, {1803, 1}, {1823, 1}, {1831, 1}, {1760, 1}, {1770, 1}}),
        Step(3, {{1250, 1}, {1710, 1}, {1720, 1}, {1730, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}}),
    };
}

LevelRewards LeaderboardInfiniteEnergyBoostRewardsCandy() {
    return {
        Step(1, {{1210, 1}, {1301, 5000}}),
    };
}

LevelRewards LeaderboardInfiniteEnergyBoostRewardsArctic() {
    return {
        Step(1, {{1710, 1}, {1720, 1}, {1730, 1}, {1750, 1}, {1760, 1}, {1770, 1}, {1780, 1}}),
    };
}

} // namespace

const RewardList& AppConfig::InitialBoostBundleRewards() {
    return Kept([] { return Items({{1710, 5}, {1720, 5}, {1730, 5}}); });
}

const RewardList& AppConfig::SocialReferralWelcomeReward() {
    return Kept([] { return Items({{1301, 1000}}); });
}

const RewardList& AppConfig::SocialReferralBonusReward() {
    return Kept([] { return Items({{1301, 5000}, {1080, 5}}); });
}

const RewardList& AppConfig::EpisodeBonusRewards() const {
    return IsNewEngine() ? Kept<EpisodeBonusRewardsNew>() : Kept<EpisodeBonusRewardsOld>();
}

const RewardList& AppConfig::EpisodeBonusRewardsGemDripAddition() {
    return Kept([] { return RewardList{GemDrip()}; });
}

const RewardList& AppConfig::GetEpisodeBonusRewards() {
    if (!Experiment792_ArcticGemDrip::Enabled()) {
        return EpisodeBonusRewards();
    }
    if (_episodeBonusRewards.empty()) {
        _episodeBonusRewards = EpisodeBonusRewardsGemDripAddition();
        std::ranges::copy(EpisodeBonusRewards(), std::back_inserter(_episodeBonusRewards));
    }
    return _episodeBonusRewards;
}

RewardList AppConfig::VIPChapterRewards() {
    return IsNewEngine() ? Items({{1710, 2}, {1720, 2}, {1730, 2}}) : RewardList();
}

std::vector<RewardList>& AppConfig::DailyBonusRewardsByDay() {
    return Kept([] {
        return std::vector<RewardList>{
            Items({{1301, 250}, {1730, 1}}),
            Items({{1301, 250}, {1710, 1}}),
            Items({{1301, 500}, {1770, 1}}),
            Items({{1301, 500}, {1720, 1}}),
            Items({{1301, 500}, {1750, 1}}),
            Items({{1301, 750}, {1780, 1}}),
            Items({{1301, 1000}, {1210, 1}, {1760, 1}}),
        };
    });
}

AppConfig::GemDripAddition AppConfig::DailyBonusGemDripAddition() {
    return {6, GemDrip()};
}

AppConfig::GemDripAddition AppConfig::Chest3RewardsGemDripAddition() {
    return {50, GemDrip()};
}

AppConfig::GemDripAddition AppConfig::TeamChestRewardsGemDripAddition() {
    return {10, GemDrip()};
}

const LevelRewards& AppConfig::Chest3Rewards() {
    return Kept([] {
        return LevelRewards{
            Step(10, {{1301, 500}, {1250, 1}, {1730, 1}, {1710, 1}, {1720, 1}, {1770, 1}}),
            Step(20, {{1301, 1000}, {1250, 1}, {1730, 2}, {1710, 2}, {1720, 2}, {1770, 2}}),
            Step(50, {{1301, 2000}, {1210, 3}, {1730, 3}, {1710, 3}, {1720, 3}, {1770, 3}}),
        };
    });
}

const std::vector<Ptr<BoostStreakLevelRewardMessage>>& AppConfig::Boost3Rewards() {
    return IsNewEngine() ? Kept<Boost3Rewards_Arctic>() : Kept<Boost3Rewards_Candy>();
}

const LevelRewards& AppConfig::StreakChestRewards() {
    return IsNewEngine() ? Kept<StreakChestRewardsNew>() : Kept<StreakChestRewardsOld>();
}

const std::vector<Ptr<TeamChestLevelMessage>>& AppConfig::TeamChestLevels() {
    return IsNewEngine() ? Kept<TeamChestLevelsNew>() : Kept<TeamChestLevelsOld>();
}

const std::vector<Ptr<SocialReferralRewardMessage>>& AppConfig::SocialReferralRewards() {
    return IsNewEngine() ? Kept<SocialReferralRewards_Arctic>() : Kept<SocialReferralRewards_Candy>();
}

Ptr<LevelRewardMessage> AppConfig::LeaderboardTicketQualificationReward() {
    return QualificationAt(20);
}

Ptr<LevelRewardMessage> AppConfig::LeaderboardDropQualificationReward() {
    return QualificationAt(3);
}

Ptr<LevelRewardMessage> AppConfig::LeaderboardColoredTilesQualificationReward() {
    return QualificationAt(50);
}

const LevelRewards& AppConfig::LeaderboardRankRewards() {
    return IsNewEngine() ? Kept<LeaderboardRankRewardsNew>() : Kept<LeaderboardRankRewardsOld>();
}

const LevelRewards& AppConfig::LeaderboardTotalWinsRewards() {
    return IsNewEngine() ? Kept<LeaderboardTotalWinsRewardsArctic>() : Kept<LeaderboardTotalWinsRewardsCandy>();
}

const LevelRewards& AppConfig::LeaderboardRoundStreakRewards() {
    return IsNewEngine() ? Kept<LeaderboardRoundStreakRewardsArctic>() : Kept<LeaderboardRoundStreakRewardsCandy>();
}

const LevelRewards& AppConfig::LeaderboardInfiniteEnergyBoostRewards() {
    return IsNewEngine() ? Kept<LeaderboardInfiniteEnergyBoostRewardsArctic>()
                         : Kept<LeaderboardInfiniteEnergyBoostRewardsCandy>();
}

RewardList AppConfig::AdditionalPVPRewards() {
    return IsNewEngine() ? Items({{PreGameBoostCItemId_Arctic, 1}}) : RewardList();
}

RewardList AppConfig::AdditionalPVPRewardsNewGemDripAddition() {
    return {GemDrip()};
}

std::vector<Ptr<ChainRewardsNodeMessage>> AppConfig::ChainRewardsShortTrack() {
    return {
        ChainNode({{1040, 1}}),
        ChainNode({{1301, 500}}),
        ChainNode({{1301, 500}, {1110, 1}}),
        ChainNode({{1040, 1}, {1140, 1}, {1300, 500}}, ChainRewardsTier3ProductId()),
        ChainNode({{1301, 500}, {1130, 2}}),
        ChainNode({{1040, 1}}),
        ChainNode({{1110, 1}, {1120, 1}, {1300, 700}}, ChainRewardsTier5ProductId()),
        ChainNode({{1040, 1}}),
        ChainNode({{1130, 1}, {1140, 1}}),
        ChainNode({{1040, 1}, {1110, 1}, {1300, 900}}, ChainRewardsTier8ProductId()),
        ChainNode({{1240, 1}}),
        ChainNode({{1634, 1}, {1613, 1}, {1602, 1}}),
        ChainNode({{1110, 2}, {1040, 2}, {1300, 700}}, ChainRewardsTier15ProductId()),
        ChainNode({{1120, 2}, {1130, 2}, {1300, 700}}),
        ChainNode({{1140, 3}, {1040, 3}, {1300, 700}}),
        ChainNode({{1040, 2}, {1601, 1}, {1300, 700}}, ChainRewardsTier20ProductId()),
        ChainNode({{1120, 2}, {1632, 1}, {1300, 700}}),
        ChainNode({{1240, 1}, {1621, 1}, {1300, 700}}),
        ChainNode({{1040, 4}, {1110, 4}, {1300, 1000}}, ChainRewardsTier30ProductId()),
        ChainNode({{1120, 4}, {1140, 4}, {1300, 1000}}),
        ChainNode({{1130, 4}, {1120, 4}, {1300, 1000}}),
        ChainNode({{1040, 6}, {1110, 6}, {1300, 2000}}, ChainRewardsTier50ProductId()),
        ChainNode({{1120, 6}, {1140, 6}, {1300, 2000}}),
        ChainNode({{1130, 6}, {1120, 6}, {1300, 2000}}),
        ChainNode({{1040, 8}, {1623, 1}, {1300, 4000}}, ChainRewardsTier100ProductId()),
        ChainNode({{1631, 1}, {1612, 1}, {1300, 4000}}),
        ChainNode({{1603, 1}, {1631, 1}, {1300, 4000}}),
    };
}

OrderedMap<int, RewardList>& AppConfig::ChainRewardsShortTrack_NewPuzzleEngineOverrides() {
    return Kept([] {
        return OrderedMap<int, RewardList>{
            {11, Items({{1634, 1}, {1040, 1}, {1602, 1}})},
            {16, Items({{1120, 2}, {1040, 2}, {1300, 700}})},
            {25, Items({{1631, 1}, {1040, 4}, {1300, 4000}})},
            {26, Items({{1603, 1}, {1040, 4}, {1300, 4000}})},
        };
    });
}

const OrderedMap<int, RewardList>& AppConfig::ChainRewardsShortTrack_NewPuzzleEngineGemDripOverrides() {
    return Kept([] {
        return OrderedMap<int, RewardList>{
            {1, Items({{1300, 10}})},
        };
    });
}

} // namespace velmora
