/*
 * Runs a timed note: Show restarts the hide countdown, switches the note on and fills in its text,
 * and Hide stops the countdown and switches it off. The countdown, disabling the component and a
 * hidden menu all end in Hide. Words picks the message from the player's level and the earliest
 * opening still ahead in the content's schedule.
 */
#include "lte/LTEChallengesTabTip.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "engine/scene/ComponentSearch.h"
#include "engine/scene/GameObject.h"
#include "events/EventsService.h"
#include "hud/menu/BottomMenuHudView.h"
#include "lte/LTEGates.h"
#include "lte/LTEManager.h"
#include "messages/lte/LTEMessages.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Awake is the sole writer, so a newer menu's tip replaces the earlier one here.
Global<Ref<LTEChallengesTabTip>> current;

} // namespace

Ref<LTEChallengesTabTip> LTEChallengesTabTip::AtHome() {
    return *current;
}

void LTEChallengesTabTip::Awake() {
    *current = Ref<LTEChallengesTabTip>(this);
}

void LTEChallengesTabTip::OnDisable() {
    Hide();
}

// A menu put away takes its note with it, rather than bringing it back later with its time run out.
void LTEChallengesTabTip::LateUpdate() {
    if (!Showing()) {
        return;
    }
    if (const Ref<BottomMenuHudView> menu = GetComponentInParent<BottomMenuHudView>(); menu && menu->IsHidden()) {
        Hide();
    }
}

void LTEChallengesTabTip::Show() {
    if (!_tooltip) {
        return;
    }
    // The earlier countdown must go first, or it would cut a second tap short: with a 3 s delay
    // and taps at 0 and 2 s, the note leaves at 5 s, not 3 s.
    _hideRoutine.Stop();
    _hideRoutine = StartCoroutine(HideAfterDelay());
    _tooltip->SetActive(true);
    if (_text) {
        _text->SetText(Words());
    }
}

std::string LTEChallengesTabTip::Words() {
    // The level is tested first, so a player below it reads the unlock level and the schedule is
    // not searched.
    if (!LTEGates::IsLTERoom()) {
        return Localize("GENERIC_MESSAGE:UNLOCK_TEXT", LTEManager::MinLevel);
    }
    const std::optional<int64_t> opens = NextRoomOpens();
    if (!opens) {
        return Localize("EPISODE:COMING_SOON_EXCLAIM");
    }
    // The time left reads as one piece, never broken between its days and its hours.
    const std::string left = TimeUtils::FormatTwoDigitDHMSString(*opens - TimeUtils::ServerTimeNow());
    return Localize("LTE:NEXT_ROOM_OPENS", ReplaceAll(left, " ", "\u00A0"));
}

// Keeps the smallest start that is still ahead: at time 1000, starts of 900, 5000 and 3000 give
// 3000. With none ahead the result is empty, and Words falls back to the coming-soon text.
std::optional<int64_t> LTEChallengesTabTip::NextRoomOpens() {
    const int64_t now = TimeUtils::ServerTimeNow();
    std::optional<int64_t> soonest;
    for (const Ptr<LTEMessage>& message : App::Context()->limitedTimeEpisodes) {
        if (!LTEManager::IsSupported(message) || message->IsDIY() || message->localStartDate.empty()) {
            continue;
        }
        const int64_t start = EventsService::GetStartDate(message->localStartDate);
        if (start > now && (!soonest || start < *soonest)) {
            soonest = start;
        }
    }
    return soonest;
}

void LTEChallengesTabTip::Hide() {
    _hideRoutine.Stop();
    if (_tooltip) {
        _tooltip->SetActive(false);
    }
}

bool LTEChallengesTabTip::Showing() const {
    // Read from the object itself, so there is no separate flag to keep in step.
    return _tooltip && _tooltip->ActiveSelf();
}

Routine LTEChallengesTabTip::HideAfterDelay() {
    co_yield WaitForSeconds(_hideDelay);
    Hide();
}

DESCRIBE(LTEChallengesTabTip) {
    FIELD(_tooltip);
    FIELD(_text);
    FIELD(_hideDelay);
}

} // namespace velmora
