/*
 * Runs a meter that charges during a level and, once full, can be spent on a boost. The count
 * lives in the level state, and the fill on screen follows it through a coroutine, so decisions
 * use ChargePercent and not the drawn amount. A tap on a full meter arms or disarms it;
 * WaitingForTouchSelection then passes a touched slot to AttemptToApply, which fires and uses up
 * the charge. The Garden's tap grants a boost instead, and a tap on a meter that is not full in a
 * level opens a dialog.
 */
#include "puzzle/boosts/ChargingRainbowView.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Time.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/boosts/BoardAnimationPreGameBoostEnter.h"
#include "puzzle/animations/charging/BoardAnimationChargingRainbowApply.h"
#include "puzzle/animations/charging/BoardAnimationChargingRainbowTexts.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/board/Slot.h"
#include "puzzle/boosts/Boost.h"
#include "puzzle/boosts/BoostController.h"
#include "puzzle/boosts/ui/ChargeRainbowViewController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/BoardProgress.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/screen/PuzzleViewController.h"
#include "puzzle/tutorial/TutorialAction.h"
#include "services/input/TouchInput.h"

namespace velmora {

namespace {

constexpr const char* kReady = "ready";
constexpr const char* kDeactivated = "deactivated";
constexpr const char* kActivated = "activated";
constexpr const char* kCharge = "charge";
constexpr const char* kIdleState = "idle";
/// Plays the firing, whose clip calls TriggerFly.
constexpr const char* kFire = "fire";
/// What a full charge turns into in the Garden.
constexpr int kGardenBoostItemId = 1430;
constexpr float kFuseTurn = -360;
constexpr float kFuseTurnLimit = -340;

BoardLevelState& Level() {
    return GameController::Instance().State();
}

/// Shown on its own, as in the template check, the meter has no level to follow.
bool IsPlaying() {
    return GameController::IsInstantiated() && GameController::Instance().Puzzle();
}

float Threshold() {
    return GameController::Instance().Puzzle()->RainbowChargeThreshold();
}

} // namespace

float ChargingRainbowView::ChargePercent() {
    // The count may pass the threshold, so the ratio is clamped: with a threshold of 40, a count
    // of 30 gives 0.75 and 50 gives 1.
    return std::clamp(static_cast<float>(Level().rainbowChargeCount) / Threshold(), 0.f, 1.f);
}

float ChargingRainbowView::FillAmount() const {
    return _radialFill->FillAmount();
}

void ChargingRainbowView::SetFillAmount(float amount) {
    _radialFill->SetFillAmount(amount);
    // The fuse turns with the fill but stops short of a full circle. Half full gives -180; 0.97
    // would give -349.2, which the limit holds at -340.
    _fuseFxContainer->GetTransform()->SetAngle(std::max(kFuseTurn * amount, kFuseTurnLimit));
    // Ready follows the drawn amount, so during a fill animation it turns on only when the drawing
    // reaches full.
    _animator->SetBool(kReady, amount >= 1);
}

void ChargingRainbowView::SetDeactivated(bool deactivated) {
    _animator->SetBool(kDeactivated, deactivated);
    _fuseFxContainer->SetActive(!deactivated);
}

bool ChargingRainbowView::Activated() const {
    // A meter hidden in the scene counts as not armed, whatever its animator flag says.
    return _animator->GetGameObject()->ActiveInHierarchy() && _animator->GetBool(kActivated);
}

void ChargingRainbowView::SetActivated(bool activated) {
    _animator->SetBool(kActivated, activated);
    if (const Ptr<PuzzleViewController> screen = GameController::Instance().GetPuzzleViewController()) {
        // The boost buttons are switched the opposite way, so that arming the meter and choosing a
        // boost from the bar do not overlap.
        screen->SetBoostViewsEnabled(!activated, true);
    }
}

void ChargingRainbowView::Awake() {
    SetFillAmount(0);
}

void ChargingRainbowView::OnEnable() {
    GameController::OnGameControllerPuzzleGameUpdated() += Bind(this, &ChargingRainbowView::Refresh);
    if (IsPlaying()) {
        // Set directly and not through UpdateFill, so a meter that is shown again has the current
        // charge at once.
        SetFillAmount(ChargePercent());
        Refresh();
    }
}

void ChargingRainbowView::OnDisable() {
    GameController::OnGameControllerPuzzleGameUpdated() -= Bind(this, &ChargingRainbowView::Refresh);
}

void ChargingRainbowView::Refresh() {
    if (!IsPlaying()) {
        return;
    }
    const PuzzleGame& game = GameController::Instance().Game();
    // The meter goes dead when no moves are left or the game is won, and comes back if a later
    // update finds neither true.
    SetDeactivated(!game.CanStillMakeMoves() || game.GameWon);
}

void ChargingRainbowView::Charge(int amount) {
    const int before = Level().rainbowChargeCount;
    const float threshold = Threshold();
    // Reports only the charge that crosses the threshold, so it has to compare before the count is
    // raised. With a threshold of 40, going from 35 to 45 reports and going from 45 to 55 does
    // not.
    if (threshold > static_cast<float>(before) && threshold <= static_cast<float>(before + amount)) {
        BoardProgress::RainbowCharged();
    }
    Level().rainbowChargeCount += amount;
    // A charge that arrives during another animation still counts but does not start the charge
    // animation.
    if (_animator->IsInState(kIdleState)) {
        _animator->SetTrigger(kCharge);
    }
    // A text effect that still exists takes the new amount, so charges close together share one
    // text.
    if (!_bonusTextAnim) {
        _bonusTextAnim = BoardAnimationChargingRainbowBonusText::CreateAndRegister(GetTransform()->Position());
    }
    if (_bonusTextAnim) {
        _bonusTextAnim->AddAmount(amount);
    }
    PlayBoardSound(ChargePercent() >= 1 ? "sound/sfx/sfx_dial_charged_full/sfx_dial_charged_full.wav"
                                        : "sound/sfx/sfx_dial_charging/sfx_dial_charging.wav");
    UpdateFill();
}

bool ChargingRainbowView::FullyCharge() {
    if (ChargePercent() >= 1) {
        return false;
    }
    // Adds exactly what is missing: 25 of 40 charges 15. Going through Charge keeps the report,
    // the sound and the animation.
    Charge(static_cast<int>(Threshold()) - Level().rainbowChargeCount);
    return true;
}

void ChargingRainbowView::RedeemChargeCount(int amount) {
    Level().rainbowChargeCount -= amount;
    UpdateFill();
}

void ChargingRainbowView::UpdateFill() {
    // The previous fill is stopped first, or two routines would write different amounts. The new
    // one starts from whatever is drawn at that moment, so the meter does not jump.
    _fillRoutine.Stop();
    _fillRoutine = StartCoroutine(Fill(ChargePercent()));
}

Routine ChargingRainbowView::Fill(float target) {
    const float start = FillAmount();
    const float startTime = Time::Now();
    while (Time::Now() - startTime < FillDuration) {
        SetFillAmount(start + (target - start) * std::clamp((Time::Now() - startTime) / FillDuration, 0.f, 1.f));
        co_yield NextFrame();
    }
    // The loop ends at the first frame past the duration, so the exact target is set here; without
    // it a full charge might stop just below 1 and never turn ready.
    SetFillAmount(target);
}

void ChargingRainbowView::PlayTapSound() {
    PlayBoardSound("sound/sfx/sfx_button_tap/sfx_button_tap", "button_tap");
}

void ChargingRainbowView::ButtonTapped() {
    GameController& game = GameController::Instance();
    if (game.Moves().InTutorial()) {
        // In a tutorial the meter can be armed when the step asks for it, but a second tap does
        // not disarm it.
        if (Activated() || !game.Game().ValidBoostSelectedForTutorial(BonusType::TypeDestroyer)) {
            return;
        }
        TutorialAction::OnBoostSelected();
    }
    // A boost from the bar that still waits for its cell blocks arming. An armed meter gets past
    // this check, so it can be disarmed.
    if (!Activated() && game.Moves().IsBoostSlotSelectionPending()) {
        return;
    }
    PlayTapSound();
    if (ChargePercent() >= 1) {
        _animator->SetBool(kReady, true);
        SetActivated(!Activated());
        // Activated() is read again after the switch, so the board effect and the overlay follow
        // the new state.
        BoostController::Instance().AddOrRemoveBoostActivatedBoardEffect(Activated());
        GameController::SetGrayScreenOverlayActive(Activated());
        return;
    }
    _animator->SetBool(kReady, false);
    New<ChargeRainbowViewController>()->Present();
}

void ChargingRainbowView::GardenButtonTapped() {
    PlayTapSound();
    if (ChargePercent() < 1) {
        _animator->SetBool(kReady, false);
        return;
    }
    _animator->SetBool(kReady, true);
    BoostController& boosts = BoostController::Instance();
    if (const Ptr<Boost> boost = boosts.GetBoostForItemId(kGardenBoostItemId, true)) {
        boosts.AddBoost(boost, 1, true);
        BoardAnimationPreGameBoostEnter::CreateAndRegister({boost});
    }
    // The whole count is cleared, including any charge beyond the threshold.
    Level().rainbowChargeCount = 0;
    ++Level().rainbowChargeUseCount;
    SetFillAmount(0);
    SetActivated(false);
}

bool ChargingRainbowView::WaitingForTouchSelection(PuzzleBoard& board) {
    // Read before the touch is handled, so the call still returns true for the touch that fires,
    // although Disarm has cleared the state by then. A touch that hits no valid slot leaves the
    // meter armed.
    const bool armed = Activated();
    if (armed && TouchInput::IsTouchUp()) {
        const Ref<Slot> slot = board.SlotAtTouchPosition(TouchInput::TouchPosition());
        if (slot && AttemptToApply(slot)) {
            Disarm();
        }
    }
    return armed;
}

void ChargingRainbowView::Disarm() {
    SetFillAmount(0);
    SetActivated(false);
    BoostController::Instance().AddOrRemoveBoostActivatedBoardEffect(false);
    GameController::SetGrayScreenOverlayActive(false);
}

bool ChargingRainbowView::AttemptToApply(const Ref<Slot>& slot) {
    GameController& game = GameController::Instance();
    // A refused slot changes nothing: the charge stays and the caller keeps the meter armed for
    // another try.
    if (!game.BoardIsIdle() || !slot->AffectedByBoost(BonusType::TypeDestroyer) ||
        (game.Moves().InTutorial() && !game.Moves().ValidTap(slot))) {
        return false;
    }
    TutorialAction::OnTapMade();
    _animator->SetTrigger(kFire);
    // Kept so that TriggerFly can start the flight when the firing clip reaches that point.
    _applyAnimation = BoardAnimationChargingRainbowApply::CreateAndRegister(slot, FlyTarget);
    Level().rainbowChargeCount = 0;
    ++Level().rainbowChargeUseCount;
    return true;
}

void ChargingRainbowView::TriggerFly() {
    // The clip may call this when no apply animation is held, and then nothing happens.
    if (_applyAnimation) {
        _applyAnimation->StartFly = true;
    }
}

DESCRIBE(ChargingRainbowView) {
    FIELD(_animator);
    FIELD(_radialFill);
    FIELD(_fuseFxContainer);
    FIELD(FlyTarget);
    HANDLER(ButtonTapped);
    HANDLER(GardenButtonTapped);
    HANDLER(TriggerFly);
}

} // namespace velmora
