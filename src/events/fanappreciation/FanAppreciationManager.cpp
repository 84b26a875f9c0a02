/*
 * Picks the milestone at or above the player's level from a list built once, and acts on it at two
 * moments. As a level starts, it fetches the milestone's video if the player is close below it.
 * After a win that brings the player exactly to the milestone, it grants the gift, plays the video
 * if it has arrived and opens the gift dialog. Each path ends by running the completion, so the
 * steps after a win can go on.
 */
#include "events/fanappreciation/FanAppreciationManager.h"

#include "app/App.h"
#include "app/backend/BackendAddress.h"
#include "app/state/GameState.h"
#include "config/game/AppConfig.h"
#include "config/game/TableBuilding.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "engine/core/Files.h"
#include "engine/core/Global.h"
#include "events/fanappreciation/FanAppreciationGates.h"
#include "events/fanappreciation/FanAppreciationView.h"
#include "game/dialogs/LevelWinRows.h"
#include "messages/user/SavedFields.h"
#include "puzzle/control/LevelHooks.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"

namespace velmora {

namespace {

struct Video {
    int minLevel;
    const char* fileName;
};

// Must stay in ascending order of level: BuildEventList walks it once, and NextEvent takes the
// first match in the resulting list.
constexpr Video kVideos[] = {
    {101, "Level_100_v2.mp4"},   {501, "Level_500_v2.mp4"},  {1001, "Level_1000_v2.mp4"}, {2001, "Level_2000_v2.mp4"},
    {3001, "Level_3000_v2.mp4"}, {4001, "Level_4000.mp4"},   {5001, "Level_5000.mp4"},    {6001, "Level_6000.mp4"},
    {7001, "Level_7000.mp4"},    {8001, "Level_8000.mp4"},   {9001, "Level_9000.mp4"},    {10001, "Level_10000.mp4"},
    {15001, "Level_15000.mp4"},  {20001, "Level_20000.mp4"}, {25001, "Level_25000.mp4"},  {30001, "Level_30000.mp4"},
    {35001, "Level_35000.mp4"},  {40001, "Level_40000.mp4"}, {45001, "Level_45000.mp4"},  {50001, "Level_50000.mp4"},
};

/// From here on, a milestone every thousand levels thanks the player without a video where the table has none.
constexpr int kFirstPlainMilestone = 11001;
constexpr int kPlainMilestoneStep = 1000;
// Exclusive bound, so the last plain milestone is 200001.
constexpr int kMilestonesEnd = 200002;
/// The event gift dialog, with room for the five items of the gift.
constexpr const char* kGiftTemplate = "features/fanappreciation/FanAppreciationGiftView";

Global<FanAppreciationManager> instance;

// Merges the videos with the plain milestones into one ascending list. Videos up to 10001 leave
// the counter at 11001. For the video at 15001 the loop first adds 11001, 12001, 13001 and 14001.
std::vector<FanAppreciationMessage> BuildEventList() {
    const std::string host = BackendAddress::ContentNetworkRoot();
    std::vector<FanAppreciationMessage> list;
    int counter = kFirstPlainMilestone;
    for (const Video& video : kVideos) {
        while (counter < video.minLevel) {
            list.push_back({counter, ""});
            counter += kPlainMilestoneStep;
        }
        // Steps over a level that has a video, so that it is not listed a second time as a plain
        // one.
        if (counter == video.minLevel) {
            counter += kPlainMilestoneStep;
        }
        list.push_back({video.minLevel, Concat(host, FanAppreciationManager::kVideoFolder, video.fileName)});
    }
    for (; counter < kMilestonesEnd; counter += kPlainMilestoneStep) {
        list.push_back({counter, ""});
    }
    return list;
}

void ShowAfterWin(const LevelResult&, const Action<>& then) {
    // The next step follows whether or not anything was shown, so the flag is dropped.
    FanAppreciationManager::Instance().ShowPopupIfNeeded([then](bool) { then.InvokeIfSet(); });
}

void PrepareAsALevelStarts(const PuzzleMessage&) {
    FanAppreciationManager::Instance().PrepareIfNeeded();
}

/// The boosts that thank the player.
const AppConfig::RewardList& ThanksItems() {
    return TableBuilding::Kept(
        [] { return TableBuilding::Items({{1220, 1}, {1110, 1}, {1120, 1}, {1130, 1}, {1040, 1}}); });
}

} // namespace

FanAppreciationManager& FanAppreciationManager::Instance() {
    return *instance;
}

// The video addresses are fixed here, using the content root as it is when the manager is created.
FanAppreciationManager::FanAppreciationManager() : _eventList(BuildEventList()) {}

std::optional<FanAppreciationMessage> FanAppreciationManager::NextEvent() const {
    if (!FanAppreciationGates::IsFanAppreciationEnabled()) {
        return std::nullopt;
    }
    const int level = PlayerLevel();
    // Includes a milestone at the player's own level: level 101 finds 101, while level 102 finds
    // 501.
    const auto found = std::ranges::find_if(_eventList, [level](const auto& event) { return event.minLevel >= level; });
    return found != _eventList.end() ? std::optional(*found) : std::nullopt;
}

Ptr<UserStateMessage> FanAppreciationManager::User() const {
    return App::User().User();
}

void FanAppreciationManager::PrepareIfNeeded() {
    const std::optional<FanAppreciationMessage> next = NextEvent();
    const int level = PlayerLevel();
    // For the milestone at 501 this covers levels 411 to 500. A milestone without a video may pass
    // too, but its Prepare does nothing.
    if (next && level >= next->minLevel - kPrepareLevels && level < next->minLevel) {
        next->Prepare();
    }
}

bool FanAppreciationManager::ShowPopupIfNeeded(const Action<bool>& completion) {
    const std::optional<FanAppreciationMessage> next = NextEvent();
    // Only the exact level counts; a player already past a milestone is given the next one by
    // NextEvent.
    if (!next || next->minLevel != PlayerLevel()) {
        completion.InvokeIfSet(false);
        return false;
    }
    // Granted before any dialog opens, so the gift does not depend on the video or on how the
    // dialogs are closed.
    AwardUser(ThanksItems(), "FanAppreciation", true);
    // True for a plain milestone as well as for a video that has not been downloaded.
    if (!next->IsReady()) {
        ShowGiftDialog(completion);
        return true;
    }
    // Copied because the callback runs after this function's local milestone may be gone.
    const std::string videoPath = next->videoPath;
    // A minimum watch time of 0 lets the player close the video at once. The callback ignores its
    // flag, so the gift dialog follows in either case.
    FanAppreciationView::Present(*next, 0, [videoPath, completion](bool) {
        // The video has been seen; its file may already be gone.
        Files::Remove(GameState::GetCachedPath(videoPath));
        FanAppreciationManager::Instance().ShowGiftDialog(completion);
    });
    return true;
}

void FanAppreciationManager::ShowGiftDialog(const Action<bool>& completion) {
    // The dialog receives its own copy of the shared list. It grants nothing here, since
    // ShowPopupIfNeeded has already made the award.
    EventRewardView::PresentGiftDialog(
        EventRewardBoxType::FanAppreciation, New<RewardList>(ThanksItems()),
        [completion] { completion.InvokeIfSet(true); }, {}, false, kGiftTemplate);
}

CONTRIBUTE(LevelWinSteps, 100, "fan appreciation", {.show = &ShowAfterWin});
CONTRIBUTE(LevelStartOpens, 100, "fan appreciation", {.opened = &PrepareAsALevelStarts});

} // namespace velmora
