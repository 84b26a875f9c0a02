/*
 * Runs a row of boost buttons, both in a level and before one. SetupBoostViews turns item ids into
 * buttons, and the position of an id in _boosts is the index that the selection, the infinite
 * timers and the buttons share; locked placeholders have -1. BoostSelected takes a tap and decides
 * between the purchase dialog, disarming, arming, instant use or a pre-game toggle. Tutorial
 * signals enable or cover the buttons. Present subscribes to those signals and may start a
 * countdown, so Dispose has to follow it.
 */
#include "puzzle/boosts/BoostsViewController.h"

#include "config/game/AppConfig.h"
#include "config/game/ItemIds.h"
#include "core/routines/CoroutineHelper.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/boosts/BoostInstructionView.h"
#include "puzzle/boosts/BoostPurchasePackView.h"
#include "puzzle/boosts/PuzzleBoostView.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/tutorial/Tutorial.h"
#include "puzzle/tutorial/TutorialAction.h"
#include "services/assets/PrefabLoader.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

constexpr const char* kButtonPath = "puzzle_ui/PuzzleBoostView";
constexpr float kReselectDelay = 0.1f;

// The instance is reached only once it is known to exist, because the bar also works before a
// level, when there may be no controller.
bool InLevel() {
    return GameController::IsInstantiated() && GameController::Instance().IsActiveAndEnabled();
}

} // namespace

void BoostsViewController::Present() {
    SetupBoostViews(ItemIds);
}

void BoostsViewController::SetupBoostViews(const std::vector<int>& itemIds) {
    const int64_t now = TimeUtils::ServerTimeNow();
    _infiniteBoostEndTimeMap.clear();
    StopCountdown();
    BoostController& boosts = BoostController::Instance();
    for (int id : itemIds) {
        // This id gets neither a button nor an index.
        if (id == ItemIds::RainbowChargerFillItemId) {
            continue;
        }
        const Ptr<Boost> boost = boosts.GetBoostForItemId(id, true);
        if (!boost) {
            continue;
        }
        // Read before the push, so it equals the position the id is about to take. If 11 makes no
        // boost, the ids 10, 11, 12 give index 0 to 10 and index 1 to 12.
        const int index = static_cast<int>(_boosts.size());
        _boosts.push_back(id);
        // Only endings still ahead are stored, so a bar without running infinite boosts starts no
        // countdown.
        if (boosts.InfiniteBoostEndTime(boost) > now) {
            _infiniteBoostEndTimeMap[index] = boosts.InfiniteBoostEndTime(boost);
        }
        AddButton(index);
    }
    if (IsInGame && DeviceUtils::IsGamePortraitOrientation()) {
        // Three ids and a default count of 5 add two locked buttons. They come after the real ones
        // and so leave the indices of those unchanged.
        for (int i = static_cast<int>(itemIds.size()); i < AppConfig::DefaultInGameBoostCount(); ++i) {
            AddButton(-1);
        }
    }
    if (!_infiniteBoostEndTimeMap.empty()) {
        _countdown = CoroutineHelper::StartCoroutine(UpdateInfiniteTimers(this));
    }
    Tutorial::OnTutorialFinish() += Bind(this, &BoostsViewController::OnTutorialFinish);
    TutorialAction::DialogShown() += Bind(this, &BoostsViewController::OnTutorialDialogShown);
    TutorialAction::DialogClosed() += Bind(this, &BoostsViewController::OnTutorialDialogClosed);
}

Ref<PuzzleBoostView> BoostsViewController::AddButton(int index) {
    const Ref<GameObject> object = PrefabLoader::InstantiateOnObject(BoostsHolder, kButtonPath);
    if (!object) {
        return nullptr;
    }
    object->SetName(index >= 0 ? Concat("Boost", _boosts[index]) : std::string("LockedBoost"));
    const auto view = object->GetComponent<PuzzleBoostView>();
    // The index is set before Configure and before activation, so both already find the button
    // tied to its boost.
    view->Index = index;
    view->Configure(this, particle);
    object->SetActive(true);
    _boostViews.push_back(view);
    return view;
}

void BoostsViewController::Dispose() {
    StopCountdown();
    Tutorial::OnTutorialFinish() -= Bind(this, &BoostsViewController::OnTutorialFinish);
    TutorialAction::DialogShown() -= Bind(this, &BoostsViewController::OnTutorialDialogShown);
    TutorialAction::DialogClosed() -= Bind(this, &BoostsViewController::OnTutorialDialogClosed);
}

void BoostsViewController::StopCountdown() {
    // The member is emptied before the stop, so a repeated call, as from setup and then Dispose,
    // has nothing left to stop.
    if (const Ptr<CoroutineHelper> countdown = std::exchange(_countdown, nullptr)) {
        countdown->Stop();
    }
}

// Updates the timers about once a second until no infinite boost is left. The controller comes in
// as a parameter because the coroutine keeps its own copy of that across the waits.
Routine BoostsViewController::UpdateInfiniteTimers(Ptr<BoostsViewController> self) {
    while (!self->_infiniteBoostEndTimeMap.empty()) {
        const int64_t now = TimeUtils::ServerTimeNow();
        // Ended entries are gathered first and erased afterwards, since erasing inside the loop
        // would invalidate the iterator it stands on. An end time of 100 seen at 101 still sends
        // its button -1, and only then leaves the map.
        std::vector<int> ended;
        for (const auto& [index, endTime] : self->_infiniteBoostEndTimeMap) {
            const int64_t remaining = endTime - now;
            if (index < std::ssize(self->_boostViews) && self->_boostViews[index]) {
                self->_boostViews[index]->UpdateInfiniteTimer(remaining);
            }
            if (remaining <= 0) {
                ended.push_back(index);
            }
        }
        for (int index : ended) {
            self->_infiniteBoostEndTimeMap.erase(index);
        }
        // Leaves at once when the last timer has ended, without one more wait.
        if (self->_infiniteBoostEndTimeMap.empty()) {
            break;
        }
        co_yield WaitForSeconds(1);
    }
}

Ptr<Boost> BoostsViewController::GetBoost(int index) const {
    if (index < 0 || index >= std::ssize(_boosts)) {
        return nullptr;
    }
    return BoostController::Instance().GetBoostForItemId(_boosts[index], true);
}

int BoostsViewController::GetBoostAmountForBoost(int index) const {
    return index == -1 ? -1 : BoostController::Instance().QuantityOfBoost(GetBoost(index));
}

bool BoostsViewController::HasInfiniteBoost(int index) const {
    const auto found = _infiniteBoostEndTimeMap.find(index);
    // The countdown looks only about once a second, so an entry can outlast its end for a moment;
    // comparing the time keeps the answer exact.
    return found != _infiniteBoostEndTimeMap.end() && found->second > TimeUtils::ServerTimeNow();
}

std::vector<Ptr<Boost>> BoostsViewController::SelectedBoosts() const {
    std::vector<Ptr<Boost>> selected;
    // The set is ordered by index, so the result follows the order of the buttons and not that in
    // which they were chosen.
    for (int index : _selectedBoostIndices) {
        if (const Ptr<Boost> boost = GetBoost(index)) {
            selected.push_back(boost);
        }
    }
    return selected;
}

void BoostsViewController::SelectBoosts(const std::vector<int>& itemIds) {
    // By id: the bar skips ids that make no boost, so a position in ItemIds is no button index.
    for (size_t index = 0; index < _boosts.size(); ++index) {
        if (std::ranges::count(itemIds, _boosts[index]) > 0) {
            SelectBoostAfterDelay(static_cast<int>(index));
        }
    }
}

void BoostsViewController::SelectBoostAfterDelay(int index) {
    CoroutineHelper::DoAfterDelay(kReselectDelay, Bind(this, [this, index](bool stopped) {
                                      // A wait that was stopped selects nothing. Otherwise the
                                      // selection passes through BoostSelected and meets the same
                                      // checks as a tap.
                                      if (!stopped) {
                                          BoostSelected(index);
                                      }
                                  }));
}

bool BoostsViewController::IsInTutorial() const {
    return InLevel() && GameController::Instance().Moves().InTutorial();
}

// The order of the checks matters: a tap that the board, an infinite boost or the tutorial rules
// out ends before the stock is looked at, so it cannot open the purchase dialog.
void BoostsViewController::BoostSelected(int index) {
    const bool inLevel = IsInGame && InLevel();
    if (inLevel && GameController::Instance().Flow().IsPlaying() && !GameController::Instance().BoardIsIdle()) {
        return;
    }
    const Ptr<Boost> boost = GetBoost(index);
    if (!boost || !boost->Item || HasInfiniteBoost(index)) {
        return;
    }
    if (inLevel && !GameController::Instance().Game().ValidBoostSelectedForTutorial(boost->GetBonusType())) {
        return;
    }
    // An empty stock leads to the offer instead. When that ends in a purchase, the boost is
    // selected after a short delay, so the player need not tap again.
    if (GetBoostAmountForBoost(index) < 1) {
        return ShowOrHidePopup(index);
    }
    if (IsInGame) {
        // A second tap on the selected boost disarms it: the pending boost, the overlay and the
        // instruction all go. In a tutorial the tap falls through and selects again, so the step
        // cannot be backed out of this way.
        if (!IsInTutorial() && IsSelectedBoostIndex(index)) {
            BoostController::Instance().StageBoostPendingSelection(nullptr);
            OnBoostsUpdatedCallback();
            GameController::SetGrayScreenOverlayActive(false);
            HideInstruction();
            return;
        }
        // Inserting an index already in the set changes nothing, which makes the repeated tutorial
        // tap harmless to the selection.
        _selectedBoostIndices.insert(index);
        OnBoostSelected().Invoke(true);
        // A boost that needs a target is staged, and the overlay and instruction stay up until it
        // is used or disarmed. An instant one is used right here, without a cell.
        if (boost->Method == UseMethod::SelectTarget) {
            BoostController::Instance().StageBoostPendingSelection(boost);
            ConfigureAll();
            GameController::SetGrayScreenOverlayActive(true);
            ShowInstruction(boost);
        } else if (boost->Method == UseMethod::Instant) {
            BoostController::Instance().AttemptToUseBoost(boost, nullptr, nullptr);
        }
        TutorialAction::OnBoostSelected();
        return;
    }
    // Before a level a tap toggles. With 0 and 2 selected, a tap on 2 leaves 0 and signals true; a
    // further tap on 0 empties the set and signals false.
    if (_selectedBoostIndices.erase(index) > 0) {
        OnBoostSelected().Invoke(!_selectedBoostIndices.empty());
    } else {
        _selectedBoostIndices.insert(index);
        OnBoostSelected().Invoke(true);
    }
    ConfigureAll();
}

void BoostsViewController::ShowInstruction(const Ptr<Boost>& boost) {
    if (!BoostInstructionHolder) {
        return;
    }
    BoostInstructionHolder->SetActive(true);
    // Panels from earlier boosts are cleared first, because Create adds to the holder without
    // removing anything.
    for (const Ref<Transform>& child : BoostInstructionHolder->GetTransform()->Children()) {
        Destroy(child->GetGameObject());
    }
    BoostInstructionView::Create(BoostInstructionHolder, boost);
}

void BoostsViewController::HideInstruction() {
    if (BoostInstructionHolder) {
        BoostInstructionHolder->SetActive(false);
    }
}

void BoostsViewController::ConfigureAll() {
    for (const Ref<PuzzleBoostView>& view : _boostViews) {
        if (view) {
            // The highlight is handed over only when a button is created; later refreshes pass
            // null in its place.
            view->Configure(this, nullptr);
        }
    }
}

void BoostsViewController::OnBoostsUpdatedCallback() {
    // With single selection an update ends the current choice, which is also how disarming clears
    // it. With MultiSelect the chosen set survives.
    if (!MultiSelect) {
        _selectedBoostIndices.clear();
        OnBoostSelected().Invoke(false);
    }
    ConfigureAll();
}

void BoostsViewController::OnBoostUsedCallback(Ptr<Boost> boost) {
    for (const Ref<PuzzleBoostView>& view : _boostViews) {
        if (view && view->GetBoost() == boost) {
            view->BoostUsed();
            break;
        }
    }
    GameController::SetGrayScreenOverlayActive(false);
    HideInstruction();
}

// controlOverlay picks what is switched: the dark cover, or the button's own enabled state.
// Switching off spares the selected button, so with index 1 chosen out of 0 to 2, only 0 and 2 are
// covered. A button whose boost is infinite is not enabled on either path that sets the enabled
// state.
void BoostsViewController::SetViewsEnabled(bool enabled, bool controlOverlay) {
    for (const Ref<PuzzleBoostView>& view : _boostViews) {
        if (!view) {
            continue;
        }
        const bool infinite = HasInfiniteBoost(view->Index);
        const bool selected = IsSelectedBoostIndex(view->Index);
        if (enabled && controlOverlay) {
            view->SetDisabledOverlayActive(false);
        } else if (enabled) {
            view->SetEnabled(!infinite);
        } else if (controlOverlay) {
            view->SetDisabledOverlayActive(!selected);
        } else {
            view->SetEnabled(selected && !infinite);
        }
    }
}

void BoostsViewController::OnTutorialDialogShown() {
    for (const Ref<PuzzleBoostView>& view : _boostViews) {
        // One inactive button postpones the whole update. The flag remembers it, and
        // HandleBoostViewEnabled tries again until all the buttons are active.
        if (view && !view->IsActiveAndEnabled()) {
            _pendingTutorialDialogShown = true;
            return;
        }
    }
    _pendingTutorialDialogShown = false;
    const BonusType type = InLevel() ? GameController::Instance().Game().BonusTypeToSelect() : BonusType::None;
    // When the tutorial asks for a certain boost, that button alone is opened; otherwise the
    // dialog covers all but the selected ones.
    type != BonusType::None ? UpdateForTutorial(type) : SetViewsEnabled(false, true);
}

void BoostsViewController::OnTutorialDialogClosed() {
    _pendingTutorialDialogShown = false;
    const BonusType type = InLevel() ? GameController::Instance().Game().BonusTypeToSelect() : BonusType::None;
    type != BonusType::None ? UpdateForTutorial(type) : SetViewsEnabled(true, true);
}

void BoostsViewController::OnTutorialFinish() {
    _pendingTutorialDialogShown = false;
    SetViewsEnabled(true, true);
}

void BoostsViewController::HandleBoostViewEnabled() {
    if (_pendingTutorialDialogShown) {
        OnTutorialDialogShown();
    }
}

void BoostsViewController::UpdateForTutorial(BonusType type) {
    for (const Ref<PuzzleBoostView>& view : _boostViews) {
        if (!view) {
            continue;
        }
        const Ptr<Boost> boost = GetBoost(view->Index);
        // Locked placeholders have index -1 and no boost, so they never match and end up disabled
        // and covered.
        const bool matches = view->Index >= 0 && boost && boost->GetBonusType() == type;
        view->SetEnabled(matches);
        view->SetDisabledOverlayActive(!matches);
        view->SetTutorialArrowEnabled(matches);
    }
}

void BoostsViewController::DisableParticle() {
    // The highlight is switched through the first button alone, and an empty bar has none to
    // switch.
    if (!_boostViews.empty() && _boostViews.front()) {
        _boostViews.front()->DisableParticle();
    }
}

void BoostsViewController::EnableParticle() {
    if (!_boostViews.empty() && _boostViews.front()) {
        _boostViews.front()->EnableParticle();
    }
}

void BoostsViewController::ShowOrHidePopup(int index) {
    if (index == -1) {
        return;
    }
    DisableParticle();
    // The first callback runs only after a purchase and selects the boost just bought. The second
    // runs however the offer is dismissed and brings back the highlight turned off above.
    BoostPurchasePackView::Present(GetBoost(index), IsInGame,
                                   Bind(this, [this, index] { SelectBoostAfterDelay(index); }),
                                   Bind(this, &BoostsViewController::EnableParticle));
}

} // namespace velmora
