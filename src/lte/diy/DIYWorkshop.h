#pragma once

#include "engine/core/Ptr.h"

#include <functional>
#include <string>

namespace velmora {

class EpisodeCellView;
class EpisodeView;
class DIYItemMessage;
class LTE;

/// The workshop's tab of the list of rooms: whether it has anything to show, and its one card, which shows the
/// furniture event, the season pass's furniture or the owned piece that is most worth the player's eye.
namespace DIYWorkshop {

/// Some event that passes `filter` is the player's, runs, or starts within a day.
bool CanShowTab(const std::function<bool(const LTE&)>& filter);
/// A furniture event is the player's, runs, or starts within a day.
bool DIYToShow();
/// The season pass has furniture to win or collect, or the player owns some of its furniture.
bool HasRewardedFurnitureToShow();
/// The tab is offered: past the preview level, or with furniture to show, or with a furniture weekend to come.
bool CanShowDIY();

/// Whole days until a server time, a part of a day counting as one; 0 or less once it has come.
int64_t DaysUntil(int64_t startTime);

/// Fills the tab with its card, and answers it as the one to select; none when it has nothing to show.
Ref<EpisodeCellView> ReloadDIY(EpisodeView& list);
/// The card for the season pass's furniture or the owned furniture, when there is some to show; none otherwise.
Ref<EpisodeCellView> ReloadDIYWithSeasonPass(EpisodeView& list);

/// One of the workshop card's hints that hold the list shows.
bool DIYTutorialShowing(const EpisodeView& list);
/// One of the season pass furniture's hints on the workshop's card shows.
bool SeasonPassTutorialShowing(const EpisodeView& list);
bool ShowingDIYPlacementStep2(const Ref<EpisodeView>& list);
/// After a piece of the season pass is collected with the list open: the card shows the piece, then names it.
void PrepareToShowSeasonPassFurnitureCollectTutorial(EpisodeView& list, const Ptr<DIYItemMessage>& diyItem);
void ShowSeasonPassFurnitureCollectTutorial(EpisodeView& list, const std::string& furnitureName);

} // namespace DIYWorkshop

} // namespace velmora
