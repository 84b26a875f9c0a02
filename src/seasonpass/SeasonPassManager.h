#pragma once

#include "engine/core/Delegate.h"
#include "engine/core/Ptr.h"

#include <string>

namespace velmora {

class RewardItemMessage;
class SeasonPassEventMessage;
class Theme;

/// Runs the season pass, whose points come from won levels and whose premium tracks are bought.
// TODO(season-pass): the seasons themselves; none is running yet, so nothing below is reached with an event.
// TODO(season-pass): a piece of rewarded furniture leads the room placement tutorial to its slot (CellOptionListView),
// and the option list's placement tutorials follow the placed option.
// TODO(season-pass): its CurrencyPictures contribution: the picture of its points wherever a screen shows them with an
// amount.
// TODO(season-pass): its ScheduledEventKinds contribution reads the "season_pass" entries whose id has event info.
// TODO(season-pass): the rewarded furniture's bubble with its thumbnail (CellCTABehaviour); the pass's room's picture,
// "featureArt/seasonpass/room_seasonpass" (ExpansionMessage::RoomImage).
// TODO(season-pass): its EpisodeListHints contribution: the studio collection hints, which queue the rewarded item's
// room.
// TODO(season-pass): the running season's id for every third player in the survival streak's match
// (SurvivalStreakAPI); the premium and deluxe seasons bought in the social data (SocialTracker); the season that the
// player bought last in the profile (LocalProfileViewData), and the player's own row by it (PlayerOnBoard).
// TODO(season-pass): the debug panel (SeasonPassDebugSettingsView): the status "Event id: {0} Season: {1} \nPremium:
// {2} Deluxe: {3} \nPoints: {4}" with the season, the purchases and the points of the player's event; the points
// set to the highest reward level, or stored; every reward reached claimed, or the claimed ones cleared.
class SeasonPassManager {
public:
    enum class PurchaseType { None, Premium, Deluxe, Upgrade };
    enum class RewardType { Free, Premium, Deluxe };

    static SeasonPassManager& Instance();

    Ptr<SeasonPassEventMessage> GetActiveEvent() const;
    /// For the debug tools; the pass keeps nothing to reset yet.
    void DebugResetEvent() {}
    /// Whether the season of that id is running now.
    bool IsSeasonActive(int seasonId) const;
    void LevelWon(const SeasonPassEventMessage& event, int level, bool hard);
    /// The points that the level brings, or would have brought had it been won.
    static int GetPointsForLevel(const SeasonPassEventMessage& event, int level, bool hard, bool won);

    static bool IsDeluxe(const SeasonPassEventMessage& event);
    static bool IsPurchased(const SeasonPassEventMessage& event, RewardType track);
    static bool HasGemReward(const SeasonPassEventMessage& event, RewardType track);
    static int GetInitialMaxEnergyAmount(const SeasonPassEventMessage& event, RewardType track);
    static Ptr<RewardItemMessage> GetInitialMaxEnergyReward(const SeasonPassEventMessage& event, RewardType track);
    static std::string Name(const SeasonPassEventMessage& event);
    /// The look of the dialogs that follow a purchase of this track.
    static Ptr<Theme> GetRewardsTheme(RewardType track);

    void PresentSeasonPassPremiumInfoView(const Ptr<SeasonPassEventMessage>& event, const std::string& origin,
                                          Action<PurchaseType> purchased);
    void PresentSeasonPassView();
};

} // namespace velmora
