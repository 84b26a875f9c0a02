#pragma once

#include "engine/core/NamedEnum.h"

namespace velmora {

/// The explanations that a player is given once. The numbers are saved, so they never change.
NAMED_ENUM(Tutorials, _deprecated_Showroom = 1, _deprecated_ShowroomDecorate = 2, _deprecated_FameLevel = 3,
           _deprecated_Income = 4, _deprecated_FameContest = 5, _deprecated_FameContest2 = 6,
           _deprecated_FameGetCoins = 7, FirstLTE = 8, LTEEpisode = 9, LTEToolTip = 10, LTEBackToCareer = 11,
           LTEEnterEpisode = 12, LTEPlayLevel = 13, LTEHud = 14, FirstDIY = 15, DIYEpisode = 16, DIYCollection = 17,
           DIYEnterEpisode = 18, DIYPlayLevel = 19, DIYSlider = 20, _deprecated_DIYBackToCareer = 21, DIYHud = 22,
           DIYToolTip = 23, DIYNarrative = 24, _deprecated_DIYReturnCareer = 25, DIYSelectChair = 26,
           DIYCustomOption = 27, DIYFinalMessage = 28, DIYPlacementStep1 = 29, DIYPlacementStep2 = 30,
           _deprecated_MarketSocialIntro = 31, _deprecated_FirstMarket = 32, _deprecated_MarketEpisode = 33,
           _deprecated_MarketTooltip = 34, _deprecated_MarketBackToCareer = 35, _deprecated_MarketEnterEpisode = 36,
           _deprecated_MarketPlayLevel = 37, _deprecated_MarketHud = 38, BluePrint = 39, PiggyBank = 40,
           _deprecated_LteEnergyToolTip = 41, _deprecated_DIYStreak = 42, TeamIntro = 43, JoinedTeam = 44,
           _deprecated_CoinShopToolTip = 45, DIYQuestIcon = 46, Quests = 47, StreakChestButton = 48,
           StreakChestInfo = 49, WelcomeVideo = 50, DailyGemPack = 51, SocialReferral = 52, BonusTypeInfiniteBoost = 53,
           BonusTypeExtraMoves = 54, SeasonPassHUDIcon = 55, SeasonPassFreeReward = 56, SeasonPassPremium = 57,
           SeasonPassFurnitureCollect = 58, _deprecated_SeasonPassStudio = 59, SeasonPassStudioCollection = 60,
           SeasonPassStudioPlacement = 61, SeasonPassRoomPlacement = 62, SeasonPassRoomPlacementConfirmation = 63,
           DisableChatBwf = 64, VIPIntro = 65, VIPInPuzzle = 66, VIPWheel = 67, VIPHUDIcon = 68, VIPEnterEpisode = 69,
           TeamContest = 70, TeamPreview = 71, TeamFtue = 72, ExtendedTeamIntro = 73, JoinTeamOffer = 74,
           _deprecated_DailyBonusHUDBadge = 75, _deprecated_DailyBonusIAPView = 76, PVPIntro = 77, PVPEpisodeView = 78,
           PVPEnterEpisode = 79, PVPReqView = 80, PVPHUDView = 81, PVPReward = 82, PVPPlayLevel = 83,
           _deprecated_BottomHUDIntro = 84, _deprecated_BottomHUD = 85, _deprecated_BottomHUDConclusion = 86,
           _deprecated_RewiringAmerica = 87, _deprecated_RewiringAmericaEpisode = 88, TeamLeagues = 89, LTEUnlock = 90,
           _deprecated_SweepstakesFTUE = 91, _deprecated_SweepstakesDialog = 92, VIPCTA = 93,
           _deprecated_EarlyAdsLevelWin = 94, DIYUnlock = 95, SweepstakesV2FTUE = 96, SweepstakesV2Dialog = 97,
           SweepstakesV2RewardMeter = 98, SweepstakesV2Leaderboard = 99, SweepstakesV2Timer = 100,
           SweepstakesRewardsUnclaimed = 101, SweepstakesRewardMeterUnclaimed = 102, ProfileMastery = 103,
           TeamNudge = 104, EventsTab = 105, BoostStreak = 106, Leaderboards = 107, GDTIntro = 108, GDTReqView = 109,
           GDTPlayLevel = 110, GDTHUDIcon = 111, SeasonPassDeluxe = 112, InitialBoostBundle = 113,
           InitialBoostBundleSelect = 114, SuperRainbow = 115, ChainRewards = 116, SurvivalStreakHUDIcon = 117,
           SurvivalStreak = 118, TotalWins = 119, InfiniteEnergyBoost = 120, ThreeRoundStreak = 121, Navigation = 122,
           IntroCinematic = 123);

} // namespace velmora
