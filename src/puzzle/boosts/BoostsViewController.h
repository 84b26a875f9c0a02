#pragma once

#include "engine/core/Global.h"
#include "engine/core/Signal.h"
#include "engine/scene/GameObject.h"
#include "messages/puzzle/BonusType.h"

namespace velmora {

class Boost;
class CoroutineHelper;
class PuzzleBoostView;

/// A row of boost buttons. In a level one boost at a time is used at once or armed for a cell; before a level any
/// number of pre-game boosts are chosen. A button without stock offers the boost for gems.
class BoostsViewController : public Object {
public:
    /// True when a boost was selected, false when the selection was cleared.
    static Signal<bool>& OnBoostSelected() { return *_onBoostSelected; }

    void Present();
    void Dispose();
    void SetViewsEnabled(bool enabled, bool controlOverlay);
    bool NoSelectedBoosts() const { return _selectedBoostIndices.empty(); }
    bool IsSelectedBoostIndex(int index) const { return _selectedBoostIndices.contains(index); }
    /// Absent for an index outside the bar.
    Ptr<Boost> GetBoost(int index) const;
    /// -1 for a locked placeholder.
    int GetBoostAmountForBoost(int index) const;
    bool HasInfiniteBoost(int index) const;
    std::vector<Ptr<Boost>> SelectedBoosts() const;
    /// Selects those that the bar offers, a moment later.
    void SelectBoosts(const std::vector<int>& itemIds);
    void BoostSelected(int index);
    bool IsInTutorial() const;
    void UpdateForTutorial(BonusType type);
    void OnBoostsUpdatedCallback();
    void OnBoostUsedCallback(Ptr<Boost> boost);
    void OnTutorialDialogShown();
    void OnTutorialDialogClosed();
    void OnTutorialFinish();
    void HandleBoostViewEnabled();
    void DisableParticle();
    void EnableParticle();
    /// Offers the button's boost for gems.
    void ShowOrHidePopup(int index);

    Ref<GameObject> BoostsHolder;
    Ref<GameObject> BoostInstructionHolder;
    bool MultiSelect = false;
    std::vector<int> ItemIds;
    bool IsInGame = false;
    /// The start dialog's highlight; absent in a level.
    Ref<GameObject> particle;

private:
    static inline Global<Signal<bool>> _onBoostSelected;

    void SetupBoostViews(const std::vector<int>& itemIds);
    Ref<PuzzleBoostView> AddButton(int index);
    void ConfigureAll();
    void SelectBoostAfterDelay(int index);
    static Routine UpdateInfiniteTimers(Ptr<BoostsViewController> self);
    void StopCountdown();
    void ShowInstruction(const Ptr<Boost>& boost);
    void HideInstruction();

    std::vector<int> _boosts;
    std::set<int> _selectedBoostIndices;
    std::vector<Ref<PuzzleBoostView>> _boostViews;
    std::map<int, int64_t> _infiniteBoostEndTimeMap;
    Ptr<CoroutineHelper> _countdown;
    bool _pendingTutorialDialogShown = false;
};

} // namespace velmora
