#include "leaderboards/views/LeaderboardEventItemView.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "core/collections/Contributions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "events/scheduler/EventsTabEvent.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/LeaderboardManager.h"
#include "leaderboards/LeaderboardMetaData.h"
#include "leaderboards/backend/LeaderboardAPI.h"
#include "leaderboards/views/LeaderboardHUDView.h"
#include "leaderboards/views/LegacyBoardLook.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "ui/images/ImageExtensions.h"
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
    // Boards to come are listed only to a player whom the boards are open to.
    if (!App::Config().IsLeaderboard()) {
        return groups;
    }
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
        RemoveMissing("LeaderboardManager.Instance.ActiveEvent is null");
        return;
    }
    if (_titleText) {
        _titleText->SetText(LegacyBoardLook::Title(*_event));
    }
    const Ptr<UserLeaderboardEventMessage> record = UserEvent(*_event);
    const int rank = LeaderboardAPI::Instance().GetRankForScore(*_event);
    if (_currencyImage) {
        LoadSprite(_currencyImage, CurrencyImagePath(*_event));
    }
    SetActiveIfNotNull(_rankContainer, rank > 0 && record && record->bucketID > 0);
    if (_rankText) {
        _rankText->SetText(LocalizationManager::Instance().GetStringForNumber(rank));
    }
    SetActiveIfNotNull(_badge, BadgeCount(*_event) > 0);
    const std::string group = MetaData(*_event).GroupKey;
    if (group == "leaderboard_color" || group == "leaderboard_tiles") {
        ConfigureColorEvent();
    } else {
        ConfigureGenericEvent();
    }
    SetupCountdown(EndTime(*_event));
}

void LeaderboardEventItemView::ConfigureColorEvent() {
    if (_event->collectColor == 0) {
        return;
    }
    ApplyThemeIfNotNull(themedObject, colorEventTheme);
    if (_bodyText) {
        _bodyText->SetText(
            Localize("LEADERBOARD_COLOR_EVENT_ITEM_VIEW:BODY", LegacyBoardLook::ColorName(_event->collectColor)));
    }
}

void LeaderboardEventItemView::ConfigureGenericEvent() {
    if (_bodyText) {
        _bodyText->SetText(Localize("LEADERBOARD_EVENT_ITEM_VIEW:BODY"));
    }
}

void LeaderboardEventItemView::OnEnterPressed() {
    CloseTab();
    LeaderboardHUDView::Open(_event);
}

DESCRIBE(LeaderboardEventItemView) {
    OPTIONAL_FIELD(_titleText);
    OPTIONAL_FIELD(_currencyImage);
    OPTIONAL_FIELD(_rankContainer);
    OPTIONAL_FIELD(_rankText);
    OPTIONAL_FIELD(_badge);
    OPTIONAL_FIELD(themedObject);
    OPTIONAL_FIELD(colorEventTheme);
}

CONTRIBUTE(EventsTabEvents, 300, "leaderboards", {.active = &ActiveTabEvent, .upcoming = &UpcomingTabEvents});

} // namespace velmora
