/*
 * Turns level results into the super rainbow's charge, which is kept not as a counter but as a
 * player level: the charge is full once the player's level reaches it, and empty ten levels below.
 * The hooks registered at the end feed wins and losses into HandlePuzzleResult, which, after the
 * first setup, moves that threshold only when a full charge is lost, and notes the outcome in an
 * unsaved record. The board setup, the loss warning and the meter all derive their answers from
 * the threshold and the current level.
 */
#include "superrainbow/SuperRainbowManager.h"

#include "app/App.h"
#include "app/control/AppController.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/AppUser.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerHistory.h"
#include "config/player/PlayerLevel.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/FeatureLoseWarnings.h"
#include "home/HomeRoom.h"
#include "hud/HUDView.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/superrainbow/SuperRainbowMessages.h"
#include "puzzle/control/LevelFeatures.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/PuzzleConfig.h"
#include "superrainbow/SuperRainbowFTUEView.h"
#include "superrainbow/SuperRainbowHUDIconView.h"
#include "superrainbow/SuperRainbowTutorial.h"
#include "superrainbow/SuperRainbowViews.h"

namespace velmora {

namespace {

/// One short of a hundred, as the feature has always opened.
constexpr int kWinsToOpen = 99;

/// Kept for the home's icon, and not saved.
struct LastResult {
    bool wasLostThisPastLevel = false;
    bool lastLevelWasWin = false;
    bool reachedFullChargeFromThisWin = false;
};

Global<LastResult> lastResult;

// Returns the saved slot itself, so assigning through it installs a new record. The slot may be
// null until InitializeIfNeeded has run.
Ptr<SuperRainbowMessage>& Charge() {
    return App::User().Saved(kSavedSuperRainbow);
}

/// A level that starts afresh outside a team contest plays with the rainbow's charge as it stands.
void SetUpBoard(const PuzzleMessage& puzzle, AppBoardLevelState& board) {
    // For levels apart from the career the flag stays as it came; it is not cleared here.
    if (!LevelKinds::ApartFromCareer(puzzle)) {
        board.superRainbowActive = SuperRainbowManager::IsSuperRainbowActive();
    }
}

void LevelWon(const LevelResult&) {
    SuperRainbowManager::HandlePuzzleResult(true);
}

void LevelLost(const LevelResult&) {
    SuperRainbowManager::HandlePuzzleResult(false);
}

} // namespace

bool SuperRainbowManager::WasLostThisPastLevel() {
    return lastResult->wasLostThisPastLevel;
}

bool SuperRainbowManager::LastLevelWasWin() {
    return lastResult->lastLevelWasWin;
}

bool SuperRainbowManager::ReachedFullChargeFromThisWin() {
    return lastResult->reachedFullChargeFromThisWin;
}

bool SuperRainbowManager::IsFeatureEnabled() {
    if (PlayerLevel() < MIN_LEVEL || !UserAccount().IsNewPuzzleEngineAndEconomy()) {
        return false;
    }
    // Both gates must hold: the level, and the wins counted on the default ruleset alone.
    return UserHistory().GamesWonOnRuleset(static_cast<int>(PuzzleConfig::DefaultRuleset())) >= kWinsToOpen;
}

void SuperRainbowManager::InitializeIfNeeded() {
    if (!Charge()) {
        Charge() = New<SuperRainbowMessage>();
    }
    // Zero means that no threshold has been set. A player first seen at level 150 gets 160, so the
    // meter starts empty.
    if (Charge()->nextActivation == 0) {
        SetNextActivation(PlayerLevel() + WINS_TO_UNLOCK);
    }
}

void SuperRainbowManager::SetNextActivation(int activationLevel) {
    // Dereferences the record, so it must exist; the callers here run InitializeIfNeeded first.
    // The save follows at once, so a used charge does not wait for a later save.
    SuperRainbowMessage& record = *Charge();
    record.previousActivation = record.nextActivation;
    record.nextActivation = activationLevel;
    Locate<AppController>().SaveNow();
}

bool SuperRainbowManager::IsSuperRainbowActive() {
    if (!IsFeatureEnabled()) {
        return false;
    }
    // Even this query can create the record and save it, the first time that it runs with the
    // feature open.
    InitializeIfNeeded();
    return PlayerLevel() >= Charge()->nextActivation;
}

int SuperRainbowManager::GetNumberOfWinsTowardsActivation() {
    const Ptr<SuperRainbowMessage>& record = Charge();
    // With the threshold at 160, level 153 gives 153 + 10 - 160 = 3, and level 162 gives 12. The
    // lower bound keeps a threshold more than ten levels away from giving a negative count.
    return record ? std::max(0, PlayerLevel() + WINS_TO_UNLOCK - record->nextActivation) : 0;
}

void SuperRainbowManager::HandlePuzzleResult(bool isWin) {
    if (!IsFeatureEnabled()) {
        return;
    }
    InitializeIfNeeded();
    SuperRainbowHUDIconView::SetNeedsToShowHUDEvent(true);
    LastResult& result = *lastResult;
    result.lastLevelWasWin = isWin;
    const int level = PlayerLevel();
    // Read before a loss can move the threshold, since both branches judge the result against the
    // old one.
    const int nextActivation = Charge()->nextActivation;
    if (isWin) {
        // Equality, so that only the win that lands on the threshold counts as completing the
        // charge: with 160, a win at level 160 does, and one at 161 finds the meter already full.
        result.reachedFullChargeFromThisWin = nextActivation == level;
        result.wasLostThisPastLevel = false;
        return;
    }
    result.reachedFullChargeFromThisWin = false;
    // A loss with a partial charge costs nothing. With a full one, a loss at level 163 moves the
    // threshold from 160 to 173, which brings the count back to 0.
    result.wasLostThisPastLevel = level >= nextActivation;
    if (result.wasLostThisPastLevel) {
        SetNextActivation(level + WINS_TO_UNLOCK);
    }
}

bool SuperRainbowManager::CompleteFTUEIfNeeded() {
    if (!IsFeatureEnabled() || HasCompletedTutorial(Tutorials::SuperRainbow)) {
        return false;
    }
    // Marked complete before any HUD work, so that a home without a HUD skips only the refresh,
    // and a second call answers false.
    UserTutorials().Complete(Tutorials::SuperRainbow);
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        hud->EnableHUD();
        RefreshHome(true, true);
    }
    return true;
}

void SuperRainbowManager::PresentIfNecessary(Action<bool> completionHandler) {
    if (!IsFeatureEnabled()) {
        completionHandler.InvokeIfSet(false);
        return;
    }
    if (const Ref<HUDView> hud = HUDView::AtHome()) {
        // Note makes the note when it is absent and always shows it, so it is hidden again
        // straight away, before the dialogs open.
        if (const Ref<SuperRainbowFTUEView> overlay = SuperRainbowTutorial::Note(*hud)) {
            overlay->GetGameObject()->SetActive(false);
        }
    }
    if (CompleteFTUEIfNeeded()) {
        // The charge dialog opens from the info dialog's callback, so the handler still hears one
        // answer, from the second dialog.
        SuperRainbowInfoView::Present([completionHandler] { SuperRainbowView::Present(completionHandler); });
    } else {
        SuperRainbowView::Present(completionHandler);
    }
}

namespace {

/// The wins in a row that the loss warning says a super rainbow is worth.
constexpr int kWinsOfTheSuperRainbow = 10;

/// The super rainbow's first showing, or its loss, after a won level's pickups.
void PresentAfterWin(const LevelResult&, const Action<>& then) {
    // The player's choice is dropped: the win steps go on either way.
    SuperRainbowManager::PresentIfNecessary([then](bool) { then.InvokeIfSet(); });
}

std::string LossWarning() {
    return LocalizeCount("MULTI_WARNING_UPSELL:SUPER_RAINBOW_02", kWinsOfTheSuperRainbow, kWinsOfTheSuperRainbow);
}

} // namespace

CONTRIBUTE(LevelFeatures, 300, "super rainbow", {.setUp = &SetUpBoard});
CONTRIBUTE(LevelWinSteps, 1100, "super rainbow",
           {.show = &PresentAfterWin, .afterPickups = true, .waitsForRoom = true});
CONTRIBUTE(LastLoseWarnings, 100, "super rainbow",
           {.applies = &SuperRainbowManager::IsSuperRainbowActive, .text = &LossWarning});
// Leaving early runs the same handler as a loss, so it uses up a full charge too.
CONTRIBUTE(LevelHooks, 1400, "super rainbow", {.won = &LevelWon, .lost = &LevelLost, .exitedEarly = &LevelLost});

} // namespace velmora
