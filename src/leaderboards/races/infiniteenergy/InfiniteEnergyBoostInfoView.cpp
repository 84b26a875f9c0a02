/*
 * Fills the info and intro dialogs of the endless-lives race. Both take the length of the boost
 * from InfiniteEnergyBoostManager::DurationHours, so their wording follows that one constant. The
 * intro also picks a theme for the puzzle engine in use and starts the race only while its event
 * has time left.
 */
#include "leaderboards/races/infiniteenergy/InfiniteEnergyBoostInfoView.h"

#include "app/localization/LocalizationManager.h"
#include "app/themes/ThemeHelpers.h"
#include "core/collections/ServiceLocator.h"
#include "core/themes/ThemedObject.h"
#include "leaderboards/races/InfiniteEnergyBoostManager.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "services/time/TimeUtils.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

std::string Hours() {
    return Locate<LocalizationManager>().GetStringForNumber(InfiniteEnergyBoostManager::DurationHours);
}

} // namespace

void InfiniteEnergyBoostInfoView::Present(const Action<>& callback) {
    RaceInfoView::Present(kTemplate, callback);
}

void InfiniteEnergyBoostInfoView::Configure(const Action<>& callback) {
    RaceInfoView::Configure(callback);
    // Set after the base has configured the dialog, so this race's wording is the one that
    // remains.
    bodyText->SetText(
        LocalizeCount("INF_ENERGY_BOOST_RAINBOW_DIALOG:BODY", InfiniteEnergyBoostManager::DurationHours, Hours()));
}

void InfiniteEnergyBoostIntroView::Configure() {
    ScoreLeaderboardIntroView::Configure();
    ApplyPuzzleEngineTheme(_themedObject, newPuzzleEngineTheme, oldPuzzleEngineTheme);
    // The instruction text may be absent, in which case the intro keeps only its theme and shared
    // parts.
    if (_instructionText) {
        _instructionText->SetText(LocalizeCount("INF_ENERGY_BOOST_RAINBOW_POPUP:INTRO_BODY",
                                                InfiniteEnergyBoostManager::DurationHours, Hours()));
    }
}

// Gives 0 without an event and a negative value after the end: an end of 1000 at server time 1300
// gives -300.
int64_t InfiniteEnergyBoostIntroView::GetTimeRemaining() const {
    return _event ? _event->globalEndTime - TimeUtils::ServerTimeNow() : 0;
}

void InfiniteEnergyBoostIntroView::Start() {
    // The dialog can stay open past the event's end, so the time is checked again at the tap; with
    // none left, or no event, the tap does nothing.
    if (GetTimeRemaining() > 0) {
        ScoreLeaderboardIntroView::Start();
    }
}

DESCRIBE(InfiniteEnergyBoostInfoView) {
    FIELD(bodyText);
}

DESCRIBE(InfiniteEnergyBoostIntroView) {
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(newPuzzleEngineTheme);
    OPTIONAL_FIELD(oldPuzzleEngineTheme);
}

} // namespace velmora
