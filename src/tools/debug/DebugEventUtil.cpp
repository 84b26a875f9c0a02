/*
 * Builds limited-time events on the device from expansion ids and installs them as the app
 * context's limitedTimeEpisodes, replacing the list that was there. CreateAllLTEs covers each
 * loaded expansion that counts as limited-time, while CreateSingleLTE makes one event with its two
 * follow-up parts. Both get their messages from EventFor, which ends by letting ConfigLTE apply
 * the developer setting, and both mark the event tutorials as completed for the player.
 */
#include "tools/debug/DebugEventUtil.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "config/game/DeveloperSettings.h"
#include "config/player/AppUser.h"
#include "config/player/Tutorials.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/lte/LTEMessages.h"

namespace velmora {

namespace {

constexpr char kCurrency[] = "pink";
constexpr char kAllEventsDIYCurrency[] = "silver";
constexpr char kSingleEventDIYCurrency[] = "blue";

constexpr Tutorials kLTETutorials[] = {
    Tutorials::FirstLTE,
    Tutorials::LTEBackToCareer,
    Tutorials::LTEEnterEpisode,
    Tutorials::LTEEpisode,
    Tutorials::LTEHud,
    Tutorials::LTEPlayLevel,
    Tutorials::LTEToolTip,
    Tutorials::FirstDIY,
    Tutorials::DIYEnterEpisode,
    Tutorials::DIYHud,
    Tutorials::DIYPlayLevel,
    Tutorials::DIYToolTip,
    Tutorials::DIYCollection,
    Tutorials::DIYSlider,
    Tutorials::DIYSelectChair,
    Tutorials::DIYCustomOption,
    Tutorials::DIYFinalMessage,
    Tutorials::DIYPlacementStep1,
    Tutorials::DIYPlacementStep2,
    Tutorials::DIYQuestIcon,
};

} // namespace

Ptr<LTEMessage> DebugEventUtil::EventFor(int64_t expansionId, const std::string& localStartDate, int localDays,
                                         const char* diyCurrency) {
    auto lte = New<LTEMessage>();
    // A fixed offset from the room's id, so the same room gets the same event id on every call and
    // two rooms never share one.
    lte->id = expansionId + kEventIdOffset;
    lte->expansionId = expansionId;
    lte->currencyCode = kCurrency;
    lte->localStartDate = localStartDate;
    lte->localDays = localDays;
    if (ExpansionMessage::IsDIY(expansionId)) {
        lte->currencyCode = diyCurrency;
        lte->gameMode = LTEGameMode::Drop;
    }
    // Runs after the DIY choice but can only switch to Drop, so it never takes that mode away from
    // a DIY room.
    ConfigLTE(*lte);
    return lte;
}

void DebugEventUtil::ConfigLTE(LTEMessage& lte) {
    if (DeveloperSettings::DEBUG_ENABLE_DROP_IN_LT_CURRENCY()) {
        lte.gameMode = LTEGameMode::Drop;
    }
}

void DebugEventUtil::DisableLTETutorials() {
    for (const Tutorials tutorial : kLTETutorials) {
        App::User().CompleteTutorial(tutorial);
    }
}

Ptr<LTEMessage> DebugEventUtil::CreateAllLTEs(const std::string& localStartDate, int localDays) {
    DisableLTETutorials();
    std::vector<Ptr<LTEMessage>> events;
    for (const auto& [id, room] : App::Context()->expansions) {
        if (ExpansionMessage::IsLTE(id)) {
            events.push_back(EventFor(id, localStartDate, localDays, kAllEventsDIYCurrency));
        }
    }
    App::Context()->limitedTimeEpisodes = events;
    // The last event in the map's iteration order, or null when no expansion is limited-time; the
    // context's list has by then been replaced with an empty one.
    return events.empty() ? nullptr : events.back();
}

Ptr<LTEMessage> DebugEventUtil::CreateSingleLTE(int64_t expansionId, int part2ExpansionId, int part3ExpansionId,
                                                const std::string& localStartDate, int localDays) {
    Ptr<LTEMessage> lte = EventFor(expansionId, localStartDate, localDays, kSingleEventDIYCurrency);
    lte->part2ExpansionId = part2ExpansionId;
    lte->part3ExpansionId = part3ExpansionId;
    // A DIY room other than the first also expands kFirstDIYRoom for the player; the first room
    // itself and non-DIY rooms skip this.
    if (ExpansionMessage::IsDIY(expansionId) && expansionId != kFirstDIYRoom) {
        App::User().Expand(kFirstDIYRoom, false);
    }
    App::Context()->limitedTimeEpisodes = {lte};
    DisableLTETutorials();
    return lte;
}

} // namespace velmora
