#include "hud/HomePopups.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

constexpr int64_t kHighPriorityPopupGap = 2;
constexpr int64_t kPopupGap = 30;

/// The popups shown since the player last left the home for a level, or since the launch.
Global<int> shownThisVisit;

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

// TODO(home-popups): a step that opens several dialogs one after another, such as a team's contest with its stats and
// its rewards, counts once towards the visit's popups: each dialog that the player meets should count.
void HomePopups::Showed() {
    App::User().lastEventPopupTime = static_cast<int>(TimeUtils::ServerTimeNow());
    ++*shownThisVisit;
}

bool HomePopups::VisitIsFull() {
    return *shownThisVisit >= kPopupsInAVisitAtMost;
}

void HomePopups::VisitEnded() {
    if (*shownThisVisit > 0) {
        Log::Info("The home's visit ended after {0} popups", *shownThisVisit);
    }
    *shownThisVisit = 0;
}

} // namespace velmora
