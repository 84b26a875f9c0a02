#pragma once

#include "messages/puzzle/LevelEnums.h"

#include <set>

namespace velmora {

class PuzzleMessage;

/// The current ruleset, and every rule that depends on it. It answers outside a level too, for the level that a dialog
/// shows.
namespace PuzzleConfig {

/// Random level seeds lie below this.
inline constexpr int kMaxLevelSeed = 500;
inline constexpr float kArcticMinimumRefillDelay = 0.3f;
inline constexpr float kAvalancheMinimumRefillDelay = 0.2f;

/// That of the level being played, else of the level-start dialog, else of the contest preview, else the default.
Ruleset GetRuleset();
Ruleset DefaultRuleset();

/// The application calls OnEnterGame before it sets a level up, and OnExitGame when it is home again.
void OnEnterGame(const PuzzleMessage& puzzle);
void OnExitGame();
void OnLevelStartShow(const PuzzleMessage& puzzle);
void OnLevelStartHide();
void OnContestPreviewRefresh(const PuzzleMessage& puzzle);
void OnContestPreviewHide();

bool IsExactRuleset(Ruleset ruleset);
/// The Candy family: Candy, Garden and Arctic.
bool IsCandy();
/// The Collapse family, which includes Avalanche.
bool IsCollapse();
bool IsCollapseAlpha();
bool IsCollapseBeta();
bool IsCollapseGamma();
bool IsCollapseComp();
bool IsAvalanche();
bool IsGarden();
bool IsIcecream();
bool IsCookie();
/// The Zivad ruleset.
bool IsMocha();
/// The Zeroziza ruleset.
bool IsEspresso();
bool IsKiwi();
bool IsFarm();
bool IsArctic();

bool IsPaintSpreadByBlasters();
bool IsPersistentSelection();
bool CanMoveWhileFalling();
bool CanMatchWhileFalling();
bool ChargingRainbow();
bool RotatingBlasters();
bool SingleTapCollapse();
bool SingleTapSpecials();
bool ShuffleSpecialTiles();
bool AllowMatchesAfterReshuffle();
float GameplayTimeScale();
float MaxFallingSpeed();

/// The sizes of the boost packs on sale.
std::set<int> ValidPreGameBoostPacks();
std::set<int> ValidInGameBoostPacks();

bool HammerOnlyInGame();
bool Suppress5MovesWarning();
bool IsFastBoardStateMachine();
/// Off in the game. The level runner of the debug tools switches them on, and only with the tools on do they answer.
bool IsAutoPlay();
bool IsBotDebug();
void SetAutoPlay(bool on);
void SetBotDebug(bool on);

} // namespace PuzzleConfig

} // namespace velmora
