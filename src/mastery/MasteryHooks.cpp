#include "app/control/AppSteps.h"
#include "core/collections/Contributions.h"
#include "hud/HomePopups.h"
#include "mastery/MasteryManager.h"
#include "quests/QuestEvents.h"

namespace velmora {

namespace {

/// Each level-up is a dialog of the visit, and its banners are none: the levels that the visit has no room for wait,
/// still pending, for the next visit, so that the quests' banners and the announcements never crowd them out for good.
bool ShowLevelUps() {
    return MasteryManager::Instance().HandlePopupsAndToasts(MasteryToastTiming::HUDView, HomePopups::RoomLeftInVisit());
}

/// The chains point into the saved player, so a new player needs new ones.
void UserReplaced() {
    MasteryManager::Instance().Forget();
    MasteryManager::Instance().Refresh();
}

void QuestsStart(const QuestsStarting&) {
    MasteryManager::Instance().Refresh();
}

/// The masteries are made only where the layout has room for them, so a phone turned on its side makes them then,
/// rather than at the next login.
void LayoutTurned() {
    MasteryManager::Instance().Refresh();
}

void QuestDone(const QuestClaimed&) {
    MasteryManager::Instance().HandleToasts(MasteryToastTiming::QuestComplete);
}

} // namespace

CONTRIBUTE(HomePopups, 1550, "mastery", {.stage = HomePopups::Stage::High, .show = &ShowLevelUps, .dialogs = 0});
CONTRIBUTE(AppSteps, 1950, "mastery", {.userReplaced = &UserReplaced, .layoutTurned = &LayoutTurned});
LISTEN(QuestsStarting, 100, "mastery", &QuestsStart);
LISTEN(QuestClaimed, 100, "mastery", &QuestDone);

} // namespace velmora
