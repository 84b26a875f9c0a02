/*
 * Shows what a legacy board asks for and animates the player's progress towards its qualify score.
 * Configure draws the bar at the score last seen, and FillProgress, started from Start, runs it up
 * to the current score and then records that as seen. Both go through Fraction and ShowProgress,
 * so the animation begins exactly where the still picture stood. HideDialog goes on to the exit
 * step only for a qualified player whose board is not completed.
 */
#include "leaderboards/views/LeaderboardIntroView.h"

#include "app/localization/LocalizationManager.h"
#include "core/extensions/GameObjectExtensions.h"
#include "core/themes/ThemedObject.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/widgets/Slider.h"
#include "engine/core/Time.h"
#include "leaderboards/LeaderboardEvent.h"
#include "leaderboards/views/LegacyBoardLook.h"
#include "messages/leaderboards/LeaderboardMessages.h"
#include "messages/leaderboards/ScoreLeaderboard.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

using namespace LeaderboardEvent;

float LeaderboardIntroView::Fraction(int score, int qualifyScore) {
    // Without a score to reach, every player has qualified.
    if (qualifyScore <= 0) {
        return 1;
    }
    // The casts avoid integer division: 30 of 50 gives 0.6 instead of 0. A score of 80 of 50 is
    // capped at 1, so the bar never overfills.
    return std::min(static_cast<float>(score) / static_cast<float>(qualifyScore), 1.0F);
}

void LeaderboardIntroView::Configure() {
    ScoreLeaderboardIntroView::Configure();
    const LeaderboardEventMessage& event = *_event;
    const int qualify = QualifyScore(event);
    const LegacyBoardLook::Kind look = LegacyBoardLook::Of(event);
    SetActiveIfNotNull(_colorCharacterContainer, look == LegacyBoardLook::Kind::Color);
    LegacyBoardLook::ShowPiece(_colorCharacterContainer, event);
    SetActiveIfNotNull(_dropCharacterContainer, look == LegacyBoardLook::Kind::Drops);
    SetActiveIfNotNull(_ticketCharacterContainer, look == LegacyBoardLook::Kind::Coupons);
    _headerText->SetText(LegacyBoardLook::Title(event));
    switch (look) {
    case LegacyBoardLook::Kind::Color:
        ApplyThemeIfNotNull(_themedObject, _colorTheme);
        _instructionText->SetText(LocalizeCount("LEADERBOARD_INTRO:COLOR:BODY", qualify, qualify,
                                                LegacyBoardLook::ColorInSentence(event.collectColor, qualify)));
        break;
    case LegacyBoardLook::Kind::Drops:
        ApplyThemeIfNotNull(_themedObject, _diyTheme);
        _instructionText->SetText(LocalizeCount("LEADERBOARD_INTRO:DIY:BODY", qualify, qualify));
        break;
    case LegacyBoardLook::Kind::Coupons:
        _instructionText->SetText(LocalizeCount("LEADERBOARD_INTRO:LTE:BODY", qualify, qualify));
        break;
    }
    LoadSprite(_scoreImage, CurrencyImagePath(event));
    // Draws the old score, not the current one, as the fill starts from there.
    const int lastSeen = LastSeenScore(event);
    ShowProgress(Fraction(lastSeen, qualify), lastSeen, qualify);
}

// Takes the fraction and the score separately, because the bar is capped while the text may show a
// score above the qualify score.
void LeaderboardIntroView::ShowProgress(float fraction, int score, int qualify) {
    _progressBar->SetNormalizedValue(fraction);
    _progressText->SetText(Concat(score, " / ", qualify));
}

void LeaderboardIntroView::Start() {
    ScoreLeaderboardIntroView::Start();
    // Without an event there is nothing to count, and FillProgress would dereference null.
    if (_event) {
        StartCoroutine(FillProgress());
    }
}

Routine LeaderboardIntroView::FillProgress() {
    const int qualify = QualifyScore(*_event);
    const float from = Fraction(LastSeenScore(*_event), qualify);
    const float to = Fraction(Score(*_event), qualify);
    // Adds frame time, so the fill takes about a second at any frame rate. Going from 10 to 40 of
    // 50, halfway gives 0.2 + 0.5 * 0.6 = 0.5, shown as 25 / 50.
    for (float t = 0; t < 1; t += Time::DeltaTime()) {
        const float value = from + t * (to - from);
        ShowProgress(value, static_cast<int>(std::nearbyint(value * static_cast<float>(qualify))), qualify);
        co_yield NextFrame();
    }
    // The loop ends short of the target and counts only up to the capped value, so the exact score
    // is written here: 80 of 50 ends as "80 / 50".
    ShowProgress(to, Score(*_event), qualify);
    // Saved only after the fill has finished; if the routine stops earlier, the next opening
    // counts up from the old score again.
    SetLastSeenScore(*_event, Score(*_event));
}

void LeaderboardIntroView::HideDialog() {
    if (IsCompleted(*_event) || !IsUserQualified(*_event)) {
        ScoreLeaderboardIntroView::HideDialog();
        return;
    }
    // Must be cleared before the base class hides the dialog, so that it hides with the flag off;
    // ExitStep1 carries on in its place.
    _callHandlerOnDismiss = false;
    ScoreLeaderboardIntroView::HideDialog();
    ExitStep1();
}

// _headerText and _instructionText are missing here because they come from the base class.
DESCRIBE(LeaderboardIntroView) {
    OPTIONAL_FIELD(_ticketCharacterContainer);
    OPTIONAL_FIELD(_dropCharacterContainer);
    OPTIONAL_FIELD(_colorCharacterContainer);
    FIELD(_progressBar);
    FIELD(_progressText);
    OPTIONAL_FIELD(_scoreImage);
    OPTIONAL_FIELD(_themedObject);
    OPTIONAL_FIELD(_colorTheme);
    OPTIONAL_FIELD(_diyTheme);
}

} // namespace velmora
