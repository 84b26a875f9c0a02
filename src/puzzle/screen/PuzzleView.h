#pragma once

#include "engine/scene/Component.h"
#include "messages/puzzle/BoardEnums.h"

namespace velmora {

class Animator;
class FontController;
class Image;
class LevelWinItemView;
class PuzzleViewController;
class RectTransform;

/// The moves, goals, counters and buttons around the board. Its entrance reveals the board and starts the play.
class PuzzleView : public Component {
    DESCRIBED(PuzzleView, Component)

public:
    void Configure(const Ref<PuzzleViewController>& controller);
    /// Makes ready for a replay.
    void Reinitialize();
    void UpdateLanguage();

    /// The moves on show, which trail the real ones while extra moves are counted up.
    int Moves() const { return _moves; }
    void SetMoves(int moves);
    void MovesUpdated(int newMoves);
    Routine AnimateMovesToZero(float delay, float totalAnimationTime);
    Vec3 MovesTextPosition() const;

    void PlayEnterAnimation();
    void PlayExitAnimation(bool win);
    void HandleIdleStateEntered();
    bool GrayScreenOverlay() const;
    void SetGrayScreenOverlay(bool shown);

    /// Show the counter with the picture of the VIP tickets, the current match's or the current round's currency.
    void ShowVIPTicket();
    void ShowPVPTicket();
    void ShowGDTTicket();

    Ref<GameObject> BoostsHolder() const;
    Ref<GameObject> ChargingRainbowHolder() const;
    Ref<GameObject> BoostInstructionHolder() const;
    Ref<GameObject> VIPTutorialContainer() const;

    Ref<RectTransform> TicketFlyTarget() const;
    Ref<RectTransform> SecondaryCollectionFlyTarget() const;
    Ref<RectTransform> InfiniteEnergyBoostFlyTarget() const;
    Ref<RectTransform> VIPTicketFlyTarget() const;
    Ref<RectTransform> PVPCurrencyFlyTarget() const;
    Ref<RectTransform> GDTCurrencyFlyTarget() const;

private:
    void Start() override;
    void OnApplicationPause(bool paused) override;

    void PlayGameBoardFadeIn();
    void PlayGameBoardFadeOut();
    void PauseButtonPressed();
    void VIPTutorialOKPressed();
    void SeasonPassPointsTapped();
    void SweepstakesPointsTapped();

    void Trigger(const char* trigger);
    void WaitOffScreen();
    void ShrinkGoalsToFit();
    void ShowDifficulty();
    void ShowCounter(const Ref<GameObject>& container);
    /// Shows a feature's counter with the picture that the feature gives its currency's tiles, where it gives one.
    void ShowCounter(const Ref<GameObject>& container, const Ref<Image>& image, TilePropertyType type);
    void SetUpCounters();
    void SetUpLevelWinItems();
    void ShowSeasonPassPoints(int points, int pointsToNextMilestone);
    void ShowSweepstakesTickets(int tickets, bool doubled);
    Routine ShowLevelWinItemTooltipsOnGameStart();
    Routine AnimateExtraMovesBoost();
    Routine AnimateMovesToZeroRoutine(float delay, float totalAnimationTime);

    Ref<FontController> _movesText;
    Ref<GameObject> _recipeHolder;
    Ref<GameObject> _pauseButton;
    std::vector<Ref<GameObject>> _grayScreenOverlayObjects;
    Ref<GameObject> boostsHolder;
    Ref<GameObject> _rightBoostsHolder;
    Ref<GameObject> _boostInstructionHolder;
    Ref<RectTransform> _centralContainer;
    Ref<GameObject> _vipTutorialContainer;

    std::vector<Ref<FontController>> _levelTexts;
    /// The header's frames and the pause icons of each difficulty.
    std::vector<Ref<GameObject>> _normalObjects;
    std::vector<Ref<GameObject>> _hardObjects;
    std::vector<Ref<GameObject>> _superHardObjects;

    Ref<GameObject> _ltcContainer;
    Ref<GameObject> _ticketContainer;
    Ref<FontController> _ltcText;
    Ref<Image> _ltcIcon;
    Ref<GameObject> _coloredContainer;
    Ref<FontController> _coloredText;
    Ref<Image> _coloredIcon;
    Ref<GameObject> _vipTicketContainer;
    Ref<FontController> _vipTicketAmountText;
    Ref<RectTransform> _vipTicketTarget;
    Ref<Image> _vipTicketImage;
    Ref<GameObject> _pvpCurrencyContainer;
    Ref<Image> _pvpCurrencyImage;
    Ref<FontController> _pvpCurrencyAmountText;
    Ref<RectTransform> _pvpCurrencyTarget;
    Ref<GameObject> _gdtCurrencyContainer;
    Ref<Image> _gdtCurrencyImage;
    Ref<FontController> _gdtCurrencyAmountText;
    Ref<RectTransform> _gdtCurrencyTarget;
    Ref<GameObject> _teamContestContainer;
    Ref<FontController> _teamContestFlagCount;

    Ref<LevelWinItemView> _seasonPassContainer;
    Ref<LevelWinItemView> _sweepstakesContainer;

    Ref<PuzzleViewController> _controller;
    int _moves = -1;
    int _targetMoves = 0;
    bool _updatingMoves = false;
    Routine _extraMovesRoutine;
    Routine _movesToZeroRoutine;
    Ref<GameObject> _extraMovesLabel;
    /// Those whose tooltips open by themselves, one after the other, once the board has settled.
    std::vector<Ref<LevelWinItemView>> _gameStartTooltips;
    Routine _gameStartTooltipRoutine;
};

} // namespace velmora
