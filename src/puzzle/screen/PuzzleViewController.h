#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/LevelEnums.h"
#include "puzzle/PuzzleFwd.h"
#include "ui/views/ViewEvents.h"

namespace velmora {

class BoostsViewController;
class ChargingRainbowView;
class PuzzleGame;
class PuzzleRecipeView;
class PuzzleView;
class RootView;

/// Builds the heads-up display of a level, keeps it up to date, and answers the board on its behalf. A replay of the
/// same puzzle keeps the controller and resets the display in place.
class PuzzleViewController : public Object, public IViewShowEndSubscriber, public IViewDismissSubscriber {
public:
    static Signal<Ref<RootView>>& OnPuzzleViewInitialized();

    PuzzleViewController();
    ~PuzzleViewController() override;

    void Present();
    void OnViewShowEnd(Ref<GameObject> view) override;
    void OnViewDismiss(Ref<GameObject> view) override;

    /// Absent until the display has been made.
    Ref<PuzzleView> GetPuzzleView() const;

    int GetCurrentMoves() const;
    bool GetPauseButtonEnabled() const;
    /// What has been collected and is no longer in flight.
    int CollectionItems() const;
    int SecondaryCollectionItems() const;
    int PVPCurrency() const;
    int GDTCurrency() const;
    int VIPTickets() const;
    int RequiredForKey(const Ptr<RecipeItemMessage>& item) const;
    LevelType GetLevelType() const;

    void SetupRecipeViews(const Ref<GameObject>& recipeHolder);
    /// Opens the pause dialog, unless something else holds the player's attention.
    void PauseGameplay();

    void PlayEnterAnimation();
    void PlayExitAnimation();
    void HandleIdleStateEntered();
    void SetGrayScreenOverlayActive(bool active);
    /// May be absent.
    Ref<GameObject> VIPTutorialContainer() const;
    bool IsVIPTutorialActive() const;

    void SetBoostViewsEnabled(bool enabled, bool controlOverlay);
    bool NoSelectedBoosts() const;

    /// The charging rainbow's meter, where the level has one. Without it these answer false and do nothing.
    bool WaitingForTouchSelection(PuzzleBoard& board);
    void FlyToChargeRainbow(const Ref<Slot>& slot, int chargeAmount, int bonusAmount, float delay);
    /// With `selectAfterApply`, a meter that was not armed arms itself in the next frame.
    bool FullyChargeRainbow(bool selectAfterApply);
    /// The zero vector without a meter.
    Vec3 ChargingRainbowViewPosition() const;
    void RedeemSingleChargingRainbow();
    Ref<ChargingRainbowView> GetChargingRainbowView() const { return _chargingRainbowView; }

    Ref<PuzzleGame> game;

private:
    void ShowView();
    void SetupRootView(Ref<RootView> rootView);
    void PresentBoosts();
    void DisposeBoosts();
    void AddListeners();
    void RemoveListeners();
    void OnGameInitialized();
    void OnGameUpdated();
    void UpdateIngredientViews();
    void InstantiateChargingRainbow();
    Routine ArmChargingRainbow();

    Ref<RootView> _rootView;
    Ref<PuzzleView> _puzzleView;
    std::vector<Ref<PuzzleRecipeView>> _recipeViews;
    Ptr<BoostsViewController> _boostsViewController;
    Ref<ChargingRainbowView> _chargingRainbowView;
};

} // namespace velmora
