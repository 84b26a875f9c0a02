/*
 * Builds a prize wheel from the served wheel and wedge rows and runs its spins. Initialize gathers
 * the rows of one wheel, drops those that cannot be shown, and makes or refreshes a cell for each
 * wedge that is left. Spin draws the winner by weight before anything moves; the animation's
 * events then set the end angle, count the prize and refresh the totals, in that order. The flag
 * _isSpinning holds off another spin until UpdateTotalBar clears it, and the winning wedge stays
 * stored after that.
 */
#include "vip/WheelView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "messages/content/PuzzleItemMessage.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/events/RewardMessages.h"
#include "messages/vip/VIPMessages.h"
#include "services/assets/PrefabLoader.h"
#include "ui/images/ImageExtensions.h"
#include "ui/text/fonts/FontController.h"

#include <limits>
#include <set>

namespace velmora {

namespace {

constexpr int kFullTurn = 360;

// Null until both the context and its messages exist. The raw pointer does not keep the rows
// alive, so callers use it at once and do not store it.
const RemoteContextAutoMessage* Rows() {
    const Ptr<AppContext> context = App::Context();
    return context && context->autoRegisteredMessages ? context->autoRegisteredMessages.Get() : nullptr;
}

// Gives an empty name when the context, the item or its row is absent; callers then load no sprite
// and leave the image as it was.
std::string ItemIcon(int itemId) {
    const Ptr<AppContext> context = App::Context();
    if (!context) {
        return {};
    }
    const auto item = context->puzzleItems.find(itemId);
    return item == context->puzzleItems.end() || !item->second ? std::string() : item->second->icon;
}

std::string Number(int number) {
    return Locate<LocalizationManager>().GetStringForNumber(number);
}

bool IsBigWin(const WheelWedgeInfoMessage& wedge) {
    return wedge.isBigWin == 1;
}

} // namespace

void WheelCellView::Initialize(const Ptr<WheelWedgeInfoMessage>& wedge) {
    if (!wedge) {
        return;
    }
    const std::string icon = ItemIcon(wedge->itemId);
    const bool bigWin = IsBigWin(*wedge);
    SetTextIfNotNull(_tokenCount, Concat(wedge->amount));
    SetTextIfNotNull(_bigWinTokenCount, Concat(wedge->amount));
    SetActiveIfNotNull(_tokenCount ? _tokenCount->GetGameObject() : nullptr, !bigWin);
    SetActiveIfNotNull(_bigWinTokenCount ? _bigWinTokenCount->GetGameObject() : nullptr, bigWin);
    // Plain wedges alternate by the parity of their place, so wedge 0 is light and wedge 1 dark; a
    // big win hides both backgrounds behind its own.
    SetActiveIfNotNull(_lightBG, !bigWin && wedge->wedgeId % 2 == 0);
    SetActiveIfNotNull(_darkBG, !bigWin && wedge->wedgeId % 2 != 0);
    SetActiveIfNotNull(_bigWinBG, bigWin);
    for (size_t i = 0; i < _tokenIcons.size(); ++i) {
        const Ref<Image>& token = _tokenIcons[i];
        // An amount of 3 with five icons shows the first three and hides the rest. An amount above
        // the number of icons shows them all, and the text carries the exact count.
        const bool shown = static_cast<int>(i) < wedge->amount;
        SetActiveIfNotNull(token ? token->GetGameObject() : nullptr, shown);
        if (shown && token && !icon.empty()) {
            LoadSprite(token, icon);
        }
    }
}

void WheelCellView::Resolve(bool win) {
    if (_animator) {
        _animator->SetTrigger(win ? "ResolveWin" : "ResolveNoWin");
    }
}

void WheelCellView::Upgrade() {
    if (_animator) {
        _animator->SetTrigger("Upgrade");
    }
}

Ptr<WheelInfoMessage> WheelView::GetWheelInfoForID(int wheelID) {
    if (const RemoteContextAutoMessage* rows = Rows()) {
        for (const Ptr<WheelInfoMessage>& info : rows->wheelInfo) {
            if (info->id == wheelID) {
                return info;
            }
        }
    }
    Log::Error("Cannot find WheelInfo for ID: {0}", wheelID);
    return nullptr;
}

// Integer division drops the remainder: 8 wedges give 45 degrees, 7 give 51. An empty wheel gives
// 0 instead of dividing by zero.
int WheelView::WedgeAngle() const {
    return _wedgeDatas.empty() ? 0 : kFullTurn / static_cast<int>(_wedgeDatas.size());
}

// Also used to swap the rows of a wheel already on screen, with both flags false so that prizes
// and angle are kept. An ID with no info row leaves the former WheelInfo in place, and one with no
// wedge rows leaves a total weight of 0, which CanSpin refuses.
void WheelView::Initialize(int wheelID, int puzzleWinnings, bool resetValues, bool resetToSeam) {
    if (const Ptr<WheelInfoMessage> info = GetWheelInfoForID(wheelID)) {
        WheelInfo = info;
    }
    _wedgeDatas.clear();
    if (const RemoteContextAutoMessage* rows = Rows()) {
        for (const Ptr<WheelWedgeInfoMessage>& wedge : rows->wheelWedgeInfo) {
            if (wedge && wedge->id == wheelID) {
                _wedgeDatas.push_back(wedge);
            }
        }
    }
    KeepWedgesThatCanBeShown();
    _puzzleWinnings = puzzleWinnings;
    PopulateWedges();
    if (resetToSeam && _wedgeParent) {
        // An earlier turn still running would set the angle against the new one in the same
        // frames.
        _seamTurn.Stop();
        _seamTurn = StartCoroutine(TurnToSeam(_rotateToSeamDuration));
    }
    ShowItemIcon(_lastSpinIcon);
    ShowItemIcon(_totalIcon);
    if (resetValues) {
        TotalWinnings.clear();
        SetTextIfNotNull(_lastSpinValue, "0");
        SetTextIfNotNull(_totalValue, "0");
    }
    UpdateTotalBar();
}

void WheelView::ShowItemIcon(const Ref<Image>& image) const {
    if (image && !_wedgeDatas.empty()) {
        if (const std::string icon = ItemIcon(_wedgeDatas.front()->itemId); !icon.empty()) {
            LoadSprite(image, icon);
        }
    }
}

// The served content may list wedges that no wheel can show: placed outside the wheel or on another's place, weighing
// or paying less than nothing, or weighing the wheel beyond what a roll reaches. They are left out, with an error.
void WheelView::KeepWedgesThatCanBeShown() {
    // Counted before any row is removed, so the range of valid places does not shrink while the
    // rows are being checked.
    const int count = static_cast<int>(_wedgeDatas.size());
    std::set<int> placed;
    int64_t weight = 0;
    std::erase_if(_wedgeDatas, [&](const Ptr<WheelWedgeInfoMessage>& wedge) {
        // The 64-bit sum cannot overflow while it is compared: after a weight of 2147483000, one
        // of 1000 would pass the int limit of 2147483647 and is left out. The insert comes last so
        // that a wedge refused for another reason does not take a place; of two wedges on one
        // place the first is kept.
        const bool kept = wedge->wedgeId >= 0 && wedge->wedgeId < count && wedge->weight >= 0 && wedge->amount >= 0 &&
                          weight + wedge->weight <= std::numeric_limits<int>::max() &&
                          placed.insert(wedge->wedgeId).second;
        if (!kept) {
            Log::Error("Wheel {0} leaves out wedge {1} of weight {2} and amount {3}", wedge->id, wedge->wedgeId,
                       wedge->weight, wedge->amount);
            return true;
        }
        weight += wedge->weight;
        return false;
    });
}

void WheelView::PopulateWedges() {
    _totalWedgeWeight = 0;
    for (const Ptr<WheelWedgeInfoMessage>& wedge : _wedgeDatas) {
        _totalWedgeWeight += wedge->weight;
        // A cell made for this place by an earlier wheel is reused: it gets the new prize and its
        // upgrade animation, and keeps the angle it was given when it was made.
        if (const auto made = _wedges.find(wedge->wedgeId); made != _wedges.end() && made->second) {
            made->second->Initialize(wedge);
            made->second->Upgrade();
            continue;
        }
        const Ref<GameObject> object = PrefabLoader::InstantiateOnObject(_wedgeParent, kWedgeTemplate);
        const Ref<WheelCellView> cell = object ? object->GetComponent<WheelCellView>() : nullptr;
        if (!cell) {
            continue;
        }
        object->SetName(Concat("Wedge", wedge->wedgeId));
        cell->Initialize(wedge);
        // With 8 wedges, wedge 3 sits at 135 degrees.
        object->GetTransform()->SetAngle(static_cast<float>(WedgeAngle() * wedge->wedgeId));
        _wedges[wedge->wedgeId] = cell;
    }
}

// Turns the wheel half a wedge on from its present angle, 22.5 degrees for 8 wedges, so that the
// pointer meets an edge between two wedges. A duration of zero skips the loop, and with it the
// division, and goes straight to the target.
Routine WheelView::TurnToSeam(float duration) {
    const Ref<Transform> parent = _wedgeParent->GetTransform();
    const float start = parent->Angle();
    const float target = start + static_cast<float>(WedgeAngle()) / 2;
    for (float elapsed = 0; elapsed < duration; elapsed += Time::DeltaTime()) {
        parent->SetAngle(start + std::clamp(elapsed / duration, 0.f, 1.f) * (target - start));
        co_yield NextFrame();
    }
    // The last frame of the loop stops short of the full duration, so the exact end is set here.
    parent->SetAngle(target);
}

void WheelView::Upgrade(int wheelID) {
    // Prizes won so far stay in TotalWinnings, since the upgraded wheel goes on adding to them.
    Initialize(wheelID, _puzzleWinnings, false, false);
    _isUpgraded = true;
    if (_animator) {
        _animator->SetTrigger("Upgrade");
    }
}

void WheelView::ChangeWheelID(int wheelID) {
    Initialize(wheelID, _puzzleWinnings, false, false);
}

// Walks the running sum and takes the first wedge that passes the roll. With weights 5, 0 and 3,
// rolls 0 to 4 pick the first wedge and 5 to 7 the third; a weight of 0 is never picked because
// the comparison is strict.
Ptr<WheelWedgeInfoMessage> WheelView::WedgeForRoll(int roll) const {
    int sum = 0;
    for (const Ptr<WheelWedgeInfoMessage>& wedge : _wedgeDatas) {
        sum += wedge->weight;
        if (sum > roll) {
            return wedge;
        }
    }
    return nullptr;
}

bool WheelView::CanSpin() const {
    return !_isSpinning && _totalWedgeWeight > 0;
}

bool WheelView::Spin(Action<Ptr<WheelWedgeInfoMessage>> callback) {
    // A second press while the wheel turns would start a second spin on top of the first, and a wheel whose wedges
    // weigh nothing has no winner to stop on: neither starts a spin.
    if (!CanSpin()) {
        return false;
    }
    _winningWedge = WedgeForRoll(Random::Shared().Next(_totalWedgeWeight));
    if (!_winningWedge) {
        return false;
    }
    // Stored only once a winner is known, so a refused spin leaves the earlier callback and the
    // spinning flag untouched.
    _spinCallback = std::move(callback);
    _isSpinning = true;
    if (_animator) {
        _animator->SetTrigger("Spin");
    }
    return true;
}

void WheelView::RotateWheelToEndValue() {
    if (!_winningWedge || !_wedgeParent) {
        return;
    }
    // The angle comes from the winner's position in the list. For the third of 8 wedges, before is
    // 2 and the wheel goes to -90 degrees, which undoes the 90 that PopulateWedges gives a cell
    // with wedgeId 2.
    int before = 0;
    for (const Ptr<WheelWedgeInfoMessage>& wedge : _wedgeDatas) {
        if (wedge->wedgeId == _winningWedge->wedgeId) {
            break;
        }
        ++before;
    }
    // A seam turn still under way would overwrite the end angle on its next frame.
    _seamTurn.Stop();
    _wedgeParent->GetTransform()->SetAngle(static_cast<float>(-WedgeAngle() * before));
}

void WheelView::ResolveSpin() {
    if (!_winningWedge) {
        return;
    }
    const WheelWedgeInfoMessage& winner = *_winningWedge;
    bool grew = false;
    // Extra spins add to the entry of the same item, so 3 and then 4 of one item make a single
    // entry of 7. A re-spin drops the earlier prizes first, and the new one becomes the only
    // entry.
    if (_variant == kExtraSpinVariant) {
        for (const Ptr<RewardItemMessage>& item : TotalWinnings) {
            if (item->id == winner.itemId) {
                item->quantity += winner.amount;
                grew = true;
            }
        }
    } else if (_variant == kReSpinVariant) {
        TotalWinnings.clear();
    }
    if (!grew) {
        TotalWinnings.push_back(New<RewardItemMessage>(winner.itemId, winner.amount));
    }
    const bool bigWin = IsBigWin(winner);
    SetActiveIfNotNull(_spinResultText ? _spinResultText->GetGameObject() : nullptr, !bigWin);
    SetActiveIfNotNull(_bigWinSpinResultText ? _bigWinSpinResultText->GetGameObject() : nullptr, bigWin);
    SetTextIfNotNull(bigWin ? _bigWinSpinResultText : _spinResultText, Number(winner.amount));
    if (_animator) {
        _animator->SetTrigger(winner.amount == 0      ? "Resolve_Zero"
                              : bigWin && _isUpgraded ? "Resolve_BigWin"
                                                      : "Resolve");
    }
    // The callback may change the wheel or its winner, so the cells are resolved by this spin's
    // own wedge. They are walked after the callback has returned, so cells it adds do not disturb
    // the loop.
    const Ptr<WheelWedgeInfoMessage> hit = _winningWedge;
    _spinCallback.InvokeIfSet(hit);
    for (const auto& [id, cell] : _wedges) {
        if (cell) {
            cell->Resolve(id == hit->wedgeId);
        }
    }
}

void WheelView::UpdateTotalBar() {
    SetTextIfNotNull(_lastSpinValue, Number(_winningWedge ? _winningWedge->amount : 0));
    // Tickets from the puzzle are added for display only and never enter TotalWinnings: 3 won on
    // the wheel and 5 from the puzzle show 8.
    SetTextIfNotNull(_totalValue, Number(TotalWinningsForID(RewardItemMessage::VIPTicketItemId) + _puzzleWinnings));
    // Ends the spin, so CanSpin can allow the next one. Initialize comes through here too.
    _isSpinning = false;
}

// The first match is enough because ResolveSpin keeps one entry an item.
int WheelView::TotalWinningsForID(int itemID) const {
    for (const Ptr<RewardItemMessage>& item : TotalWinnings) {
        if (item->id == itemID) {
            return item->quantity;
        }
    }
    return 0;
}

void WheelView::ShowTotal() {
    if (_animator) {
        _animator->SetTrigger("Total");
    }
}

DESCRIBE(WheelCellView) {
    OPTIONAL_FIELD(_animator);
    FIELD(_lightBG);
    FIELD(_darkBG);
    FIELD(_bigWinBG);
    FIELD(_tokenCount);
    FIELD(_bigWinTokenCount);
    OPTIONAL_FIELD(_tokenIcons);
}

DESCRIBE(WheelView) {
    FIELD(_animator);
    OPTIONAL_FIELD(_lastSpinIcon);
    FIELD(_lastSpinValue);
    OPTIONAL_FIELD(_totalIcon);
    FIELD(_totalValue);
    FIELD(_spinResultText);
    FIELD(_bigWinSpinResultText);
    FIELD(_wedgeParent);
    OPTIONAL_FIELD(_rotateToSeamDuration);
    // UpdateTotalBar has to come after ResolveSpin, because it shows the sum that ResolveSpin has
    // just changed.
    HANDLER(RotateWheelToEndValue);
    HANDLER(ResolveSpin);
    HANDLER(UpdateTotalBar);
}

} // namespace velmora
