#include "hud/HomePopups.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "services/time/TimeUtils.h"
#include "ui/views/ViewPresentationManager.h"

namespace velmora {

namespace {

constexpr int64_t kHighPriorityPopupGap = 2;
constexpr int64_t kPopupGap = 30;

/// The popups shown since the player last left the home for a level or came back from a screen of its menu, or since
/// the launch, those of the steps still on screen left out.
Global<int> shownThisVisit;
/// The presentation stack's count of pushes when the chain last ran on a bare home.
Global<uint64_t> pushesWhenTheChainRan;
/// Whether a step has shown since the chain last ran: what has been presented since then is its dialogs.
Global<bool> aStepOnScreen;
/// The dialogs that the steps shown since the chain last ran count at least, one each but for banners, as a tutorial
/// over the HUD counts one without being presented.
Global<int> dialogsOnScreenAtLeast;

int DialogsOfTheStepsOnScreen() {
    if (!*aStepOnScreen) {
        return 0;
    }
    const auto presented = static_cast<int>(ViewPresentationManager::Instance().Pushes() - *pushesWhenTheChainRan);
    return std::max(*dialogsOnScreenAtLeast, presented);
}

void NoStepOnScreen() {
    *aStepOnScreen = false;
    *dialogsOnScreenAtLeast = 0;
    *pushesWhenTheChainRan = ViewPresentationManager::Instance().Pushes();
}

} // namespace

bool HomePopups::MayShow(bool highPriority) {
    const int64_t now = TimeUtils::ServerTimeNow();
    int& last = App::User().lastEventPopupTime;
    // A time from a clock that has since gone back counts as now.
    if (last > now) {
        last = static_cast<int>(now);
    }
    return last <= now - (highPriority ? kHighPriorityPopupGap : kPopupGap);
}

void HomePopups::ChainRuns() {
    *shownThisVisit += DialogsOfTheStepsOnScreen();
    NoStepOnScreen();
}

void HomePopups::Showed(int atLeast) {
    App::User().lastEventPopupTime = static_cast<int>(TimeUtils::ServerTimeNow());
    *aStepOnScreen = true;
    *dialogsOnScreenAtLeast += std::max(atLeast, 0);
}

int HomePopups::ShownThisVisit() {
    return *shownThisVisit + DialogsOfTheStepsOnScreen();
}

bool HomePopups::VisitIsFull() {
    return ShownThisVisit() >= kPopupsInAVisitAtMost;
}

bool HomePopups::VisitHasRoomFor(int dialogs) {
    const int shown = ShownThisVisit();
    return shown == 0 || shown + std::max(dialogs, 1) <= kPopupsInAVisitAtMost;
}

int HomePopups::RoomLeftInVisit() {
    return std::max(kPopupsInAVisitAtMost - ShownThisVisit(), 0);
}

void HomePopups::VisitEnded() {
    const int shown = ShownThisVisit();
    if (shown > 0) {
        Log::Info("The home's visit ended after {0} popups", shown);
    }
    *shownThisVisit = 0;
    NoStepOnScreen();
}

void HomePopups::ScreenClosed() {
    if (!*aStepOnScreen) {
        VisitEnded();
    }
}

} // namespace velmora
