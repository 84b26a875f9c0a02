/*
 * Answers which ruleset applies now and derives the board's rules from it. Three slots hold the
 * rulesets of the level in play, the start dialog and the contest preview; entering, showing or
 * refreshing fills a slot, and leaving or hiding empties it. GetRuleset looks through the slots
 * again on each call, so a rule's answer can change as soon as a slot does. The two tool switches
 * are stored apart from the rulesets and do not affect them.
 */
#include "puzzle/control/PuzzleConfig.h"

#include "app/App.h"
#include "config/experiments/Experiments.h"
#include "config/game/DeveloperSettings.h"
#include "config/player/PlayerAccount.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "services/Hooks.h"

namespace velmora {

namespace PuzzleConfig {

namespace {

/// The rulesets of the levels now shown; None where there is no such level, or it names none.
struct ShownRulesets {
    Ruleset inGame = Ruleset::None;
    Ruleset levelStart = Ruleset::None;
    Ruleset contestPreview = Ruleset::None;
};

Global<ShownRulesets> shown;

/// What the puzzle tools have asked for.
struct ToolSwitches {
    bool autoPlay = false;
    bool botDebug = false;
};

Global<ToolSwitches> switches;

// The values carry no keys, so their order is what tells them apart. The last one is the default
// ruleset at the time of the report.
void TrackMissingRuleset(const char* methodName, const PuzzleMessage& puzzle) {
    Hooks().addClientEvent("puzzle_ruleset_missing",
                           {Hooks().config().version, methodName, Concat(puzzle.id), Concat(puzzle.PuzzleScheduleId()),
                            Concat(puzzle.PuzzleSetId()), Concat(puzzle.IndexInPuzzleSet()), Concat(DefaultRuleset())});
}

// A level that names no ruleset is reported, but None is still returned. The slot then counts as
// empty and GetRuleset moves on to the next one.
Ruleset RulesetOf(const PuzzleMessage& puzzle, const char* methodName) {
    if (puzzle.ruleset == Ruleset::None) {
        TrackMissingRuleset(methodName, puzzle);
    }
    return puzzle.ruleset;
}

} // namespace

Ruleset GetRuleset() {
    const ShownRulesets& rulesets = *shown;
    // The order of this list is the precedence. With no level in play, Candy in the start dialog
    // and Farm in the contest preview, the answer is Candy; once the dialog hides, it is Farm.
    for (Ruleset ruleset : {rulesets.inGame, rulesets.levelStart, rulesets.contestPreview}) {
        if (ruleset != Ruleset::None) {
            return ruleset;
        }
    }
    return DefaultRuleset();
}

Ruleset DefaultRuleset() {
    // The state is tested first, so the account is not asked while there is no application state.
    // In that case the default is Arctic.
    const bool isOnOldEngine = App::State() && !UserAccount().IsNewPuzzleEngineAndEconomy();
    return isOnOldEngine ? Experiment648_NewPuzzleEngineAndEconomy::DefaultRuleset() : Ruleset::Arctic;
}

void OnEnterGame(const PuzzleMessage& puzzle) {
    // This overwrites the slot even when the level names no ruleset, so an earlier level's ruleset
    // cannot linger.
    shown->inGame = RulesetOf(puzzle, "OnEnterGame");
}

void OnExitGame() {
    shown->inGame = Ruleset::None;
}

void OnLevelStartShow(const PuzzleMessage& puzzle) {
    shown->levelStart = RulesetOf(puzzle, "OnLevelStartShow");
}

void OnLevelStartHide() {
    shown->levelStart = Ruleset::None;
}

void OnContestPreviewRefresh(const PuzzleMessage& puzzle) {
    shown->contestPreview = RulesetOf(puzzle, "OnContestPreviewRefresh");
}

void OnContestPreviewHide() {
    shown->contestPreview = Ruleset::None;
}

bool IsExactRuleset(Ruleset ruleset) {
    return GetRuleset() == ruleset;
}

bool IsCandy() {
    // The qualified name selects the enclosing namespace's function, which takes a ruleset, and
    // not this one, which takes none.
    return velmora::IsCandy(GetRuleset());
}

bool IsCollapse() {
    return velmora::IsCollapse(GetRuleset());
}

bool IsCollapseAlpha() {
    return IsExactRuleset(Ruleset::CollapseAlpha);
}

bool IsCollapseBeta() {
    return IsExactRuleset(Ruleset::CollapseBeta);
}

bool IsCollapseGamma() {
    return IsExactRuleset(Ruleset::CollapseGamma);
}

bool IsCollapseComp() {
    return IsExactRuleset(Ruleset::CollapseComp);
}

bool IsAvalanche() {
    return IsExactRuleset(Ruleset::Avalanche);
}

bool IsGarden() {
    return IsExactRuleset(Ruleset::Garden);
}

bool IsIcecream() {
    return IsExactRuleset(Ruleset::Icecream);
}

bool IsCookie() {
    return IsExactRuleset(Ruleset::Cookie);
}

bool IsMocha() {
    return IsExactRuleset(Ruleset::Zivad);
}

bool IsEspresso() {
    return IsExactRuleset(Ruleset::Zeroziza);
}

bool IsKiwi() {
    return IsExactRuleset(Ruleset::Kiwi);
}

bool IsFarm() {
    return IsExactRuleset(Ruleset::Farm);
}

bool IsArctic() {
    return IsExactRuleset(Ruleset::Arctic);
}

bool IsPaintSpreadByBlasters() {
    return IsEspresso() || IsCandy();
}

bool IsPersistentSelection() {
    // Candy is tested exactly here, not as a family as in IsPaintSpreadByBlasters, so Arctic is
    // left out although it belongs to the family.
    return IsExactRuleset(Ruleset::Candy) || IsGarden() || IsMocha();
}

bool CanMoveWhileFalling() {
    return IsCollapse() || IsArctic();
}

bool CanMatchWhileFalling() {
    return IsArctic();
}

bool ChargingRainbow() {
    return IsCollapseAlpha() || IsCollapseBeta();
}

bool RotatingBlasters() {
    return IsCollapseAlpha() || IsCollapseGamma();
}

bool SingleTapCollapse() {
    return IsCollapseAlpha() || IsCollapseGamma();
}

bool SingleTapSpecials() {
    return IsArctic();
}

bool ShuffleSpecialTiles() {
    return IsArctic();
}

bool AllowMatchesAfterReshuffle() {
    return IsArctic() || IsCollapse();
}

float GameplayTimeScale() {
    switch (GetRuleset()) {
    case Ruleset::Avalanche: return 1.2f;
    case Ruleset::Arctic: return 1.4f;
    case Ruleset::Candy:
    case Ruleset::Garden:
    case Ruleset::Icecream: return 1.8f;
    // Rulesets without a case of their own run at normal speed, among them the four whose names
    // start with Collapse.
    default: return 1;
    }
}

float MaxFallingSpeed() {
    return IsArctic() ? 10 : 20;
}

std::set<int> ValidPreGameBoostPacks() {
    return {1, 3, 10};
}

std::set<int> ValidInGameBoostPacks() {
    return ValidPreGameBoostPacks();
}

bool HammerOnlyInGame() {
    return false;
}

bool Suppress5MovesWarning() {
    return true;
}

bool IsFastBoardStateMachine() {
    return true;
}

bool IsAutoPlay() {
    // The setting is read on each call, so turning the tools off silences a switch that is still
    // on, and turning them on again revives it.
    return switches->autoPlay && DeveloperSettings::DEBUG_TOOLS();
}

bool IsBotDebug() {
    return switches->botDebug && DeveloperSettings::DEBUG_TOOLS();
}

void SetAutoPlay(bool on) {
    // The request is stored whatever the tools' setting is; IsAutoPlay applies that setting when
    // asked.
    switches->autoPlay = on;
}

void SetBotDebug(bool on) {
    switches->botDebug = on;
}

} // namespace PuzzleConfig

} // namespace velmora
