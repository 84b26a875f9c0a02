#include "leaderboards/views/LeaderboardEventItemView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/Contributions.h"
#include "events/scheduler/EventsTabEvent.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/views/LeaderboardHUDView.h"
#include "leaderboards/views/LegacyBoardLook.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

namespace {

Ptr<IEventsTabEvent> ActiveTabEvent() {
    return AsTabEvent(LeaderboardHUDView::ChooseEvent());
}

/// Each legacy kind's scheduled boards, for the tab to name the next of each.
std::vector<std::vector<Ptr<IEventsTabEvent>>> UpcomingTabEvents() {
    std::vector<std::vector<Ptr<IEventsTabEvent>>> groups;
    for (const LeaderboardMetaData& kind : LeaderboardMetaData::LookUp()) {
        if (!kind.UsesLegacyAutoJoin) {
            continue;
        }
        std::vector<Ptr<IEventsTabEvent>> group;
        for (const Ptr<LeaderboardEventMessage>& event : LeaderboardManager::LeaderboardEvents()) {
            if (event && MetaData(*event).GroupKey == kind.GroupKey && IsExperimentEnabled(*event)) {
                group.push_back(AsTabEvent(event));
            }
        }
        if (!group.empty()) {
            groups.push_back(std::move(group));
        }
    }
    return groups;
}

} // namespace

void LeaderboardEventItemView::Configure() {
    _event = LeaderboardHUDView::ChooseEvent();
    if (!_event) {
        RemoveMissing("LeaderboardHUDView.ChooseEvent() is null");
        return;
    }
    if (_titleText) {
        _titleText->SetText(LegacyBoardLook::Title(*_event));
    }
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_event);
    const int rank = LeaderboardAPI::Instance().GetRankForScore(*_event);
    if (_progressText) {
        _progressText->SetText(record && record->bucketID > 0 && rank > 0
                                   ? Localize("LEADERBOARD:PLACE", rank)
                                   : Concat(Score(*_event), " / ", QualifyScore(*_event)));
    }
    SetupCountdown(EndTime(*_event));
}

void LeaderboardEventItemView::OnEnterPressed() {
    CloseTab();
    LeaderboardHUDView::Open(_event);
}

DESCRIBE(LeaderboardEventItemView) {
    OPTIONAL_FIELD(_titleText);
    OPTIONAL_FIELD(_progressText);
}

CONTRIBUTE(EventsTabEvents, 300, "leaderboards", {.active = &ActiveTabEvent, .upcoming = &UpcomingTabEvents});

} // namespace velmora
