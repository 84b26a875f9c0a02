/*
 * Fills the dialogs that report a sweepstakes draw and a confirmed claim, reading the outcome from
 * the sweepstakes manager. The results dialog asks whether the player won, fills one helper row
 * per drawn winner, and shows the prize and its deadline when claim instructions exist. Which
 * outcome has been shown is recorded through flags on the user's sweepstakes record, and a later
 * opening reads them back to choose its animation. Both dialogs close through a one-way hiding
 * flag, so a repeated tap can't start a second fade.
 */
#include "sweepstakes/views/SweepstakesResultViews.h"

#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/Image.h"
#include "engine/text/Unicode.h"
#include "messages/app/AppStateMessage.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "profile/Avatar.h"
#include "profile/AvatarManager.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "sweepstakes/SweepstakesClaim.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/SweepstakesRulesView.h"
#include "sweepstakes/views/SweepstakesView.h"
#include "ui/animation/AnimatorStateMachineAdapter.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

// Sets text through the label's literal path instead of the usual text setter, because player
// names are free input. A missing label is skipped.
void SetLiteral(const Ref<FontController>& label, std::string_view text) {
    if (label) {
        label->SetLiteralText(text);
    }
}

} // namespace

// Falls back to the drawn name when there is no app state or the entry belongs to someone else.
// The test for a zero id keeps an entry without an id from matching a player whose own id also
// reads as zero.
std::string SweepstakesResultViewWinnerHelper::ShownName(const SweepstakesWinnerInfoMessage& winner) {
    const Ptr<AppStateMessage> state = App::State();
    if (!state || winner.userId == 0 || winner.userId != state->NumericUserID()) {
        return winner.name;
    }
    const std::string mine = Locate<ProfileManager>().Name();
    return Unicode::IsBlank(mine) ? Localize("LEADERBOARD:YOU") : mine;
}

// Writes the name to the regular and the gold labels alike, then lets the premium flag decide
// which container is visible. A row configured again for another winner therefore carries no stale
// name or border.
void SweepstakesResultViewWinnerHelper::Configure(const SweepstakesWinnerInfoMessage& winner) {
    if (_avatarImage) {
        if (const Ptr<Avatar> avatar = Locate<AvatarManager>().GetAvatar(winner.avatar, 0)) {
            avatar->LoadAvatarIntoImage(_avatarImage);
        }
        SetActiveIfNotNull(_avatarGoldBorder, winner.premium);
    }
    if (_avatarView) {
        _avatarView->Configure(winner, ProfileFocus::General);
    }
    // A winner's name shows as they typed it.
    const std::string name = ShownName(winner);
    SetLiteral(_regularNameText, name);
    SetLiteral(_goldNameText, name);
    SetLiteral(_goldShadowNameText, name);
    SetActiveIfNotNull(_regularNameContainer, !winner.premium);
    SetActiveIfNotNull(_goldNameContainer, winner.premium);
    SetTextIfNotNull(_ticketNumberText, SweepstakesTicketView::NumberText(winner.ticketId));
}

void SweepstakesResultsView::Present() {
    BasicDialogViewController<SweepstakesResultsView>::Present(
        kDialogPath, [](Ref<SweepstakesResultsView> view) { view->Configure(); },
        [](Ref<SweepstakesResultsView>) {
            // The outcome is read when this callback runs, not when the dialog was requested.
            // Winning and losing have separate flags, so a player first shown a loss can still be
            // shown a win later.
            const bool winner = SweepstakesManager::Instance().IsWinner();
            SweepstakesManager::SetShown(winner ? &UserSweepstakesMessage::winnerResultsShown
                                                : &UserSweepstakesMessage::loserResultsShown,
                                         true);
        });
}

void SweepstakesResultsView::Configure() {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    const bool win = sweepstakes.IsWinner();
    if (_animator) {
        // True for a winner who has already been shown the losing result, which lets the animator
        // tell a changed outcome from a first showing.
        _animator->SetBool("Reprize", win && SweepstakesManager::Shown(&UserSweepstakesMessage::loserResultsShown));
        _animator->SetBool("Win", win);
    }
    const auto* winners = sweepstakes.Winners();
    for (int slot = 0; slot < std::ssize(_winners); ++slot) {
        // Covers a missing winner list, a list shorter than the slots and a null entry. With two
        // winners and three slots, slots 0 and 1 are filled and slot 2 is hidden.
        const bool drawn = winners && slot < std::ssize(*winners) && (*winners)[slot];
        if (!_winners[slot]) {
            continue;
        }
        // A draw of fewer than three leaves the other places empty.
        _winners[slot]->GetGameObject()->SetActive(drawn);
        if (drawn) {
            _winners[slot]->Configure(*(*winners)[slot]);
        }
    }
    const Ptr<ClaimInstructionsMessage> claim = SweepstakesManager::ClaimInstructions();
    for (int index = 0; index < std::ssize(_wonPrize); ++index) {
        // At most one prize object is lit. A loser, or a winner whose claim instructions are
        // absent, sees none.
        SetActiveIfNotNull(_wonPrize[index], win && claim && claim->prizeIndex == index);
    }
    if (win && claim) {
        SetTextIfNotNull(_wonText, Localize("SWEEPSTAKES_RESULTS:WIN_BODY2", FormattedExpirationTime(*claim)));
    }
}

// For a winner whose animator can be driven, the button advances the animation and leaves the
// dialog open. In every other case it closes the dialog, so the button still works without an
// animator.
void SweepstakesResultsView::OnButtonTapped() {
    if (_animator && _animator->CanDrive() && SweepstakesManager::Instance().IsWinner()) {
        _animator->SetTrigger("ButtonTapped");
        return;
    }
    OnCloseTapped();
}

// Starts closing this dialog before opening the claim rules, then records the claim warning as
// shown, since the player has just been taken to those instructions.
void SweepstakesResultsView::OnHowToClaimTapped() {
    if (_animator) {
        _animator->SetTrigger("ButtonTapped");
    }
    OnCloseTapped();
    SweepstakesRulesView::PresentClaim();
    SweepstakesManager::Instance().SetClaimWarningShown(true);
}

void SweepstakesResultsView::OnCloseTapped() {
    // The exchange returns the old value while setting the flag, so the first call passes and
    // later ones stop here. The back button arrives here too, through Invoke.
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

void SweepstakesPrizeClaimedView::Present() {
    BasicDialogViewController<SweepstakesPrizeClaimedView>::Present(
        kDialogPath, [](Ref<SweepstakesPrizeClaimedView> view) { view->Configure(); });
}

void SweepstakesPrizeClaimedView::OnEnable() {
    if (_animator) {
        _animator->SetTrigger("ShowReward");
    }
}

void SweepstakesPrizeClaimedView::Configure() {
    const Ptr<ClaimInstructionsMessage> claim = SweepstakesManager::ClaimInstructions();
    // Prize index 0 selects the grand prize text and the first prize object; indexes 1 and 2
    // select the other text. Without claim instructions the index falls back to 0.
    const int prize = claim ? claim->prizeIndex : 0;
    SetTextIfNotNull(_bodyText, Localize(prize == 0 ? "SWEEPSTAKES_PRIZE_CLAIMED:GRAND_BODY"
                                                    : "SWEEPSTAKES_PRIZE_CLAIMED:NON_GRAND_BODY"));
    for (int index = 0; index < std::ssize(_prizeObjects); ++index) {
        SetActiveIfNotNull(_prizeObjects[index], index == prize);
    }
}

// The back button also lands here, so leaving that way collects the reward as well. The flag is
// tested before the grant, which limits this view to one GrantReward call however often it is
// tapped.
void SweepstakesPrizeClaimedView::OnClaimTapped() {
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
    SweepstakesManager::Instance().GrantReward();
}

DESCRIBE(SweepstakesResultViewWinnerHelper) {
    OPTIONAL_FIELD(_avatarImage);
    OPTIONAL_FIELD(_avatarGoldBorder);
    OPTIONAL_FIELD(_avatarView);
    OPTIONAL_FIELD(_regularNameText);
    OPTIONAL_FIELD(_regularNameContainer);
    OPTIONAL_FIELD(_goldNameText);
    OPTIONAL_FIELD(_goldShadowNameText);
    OPTIONAL_FIELD(_goldNameContainer);
    OPTIONAL_FIELD(_ticketNumberText);
}

DESCRIBE(SweepstakesResultsView) {
    // The winner slots are the one field here not marked optional; Configure tests the others for
    // null before using them.
    FIELD(_winners);
    OPTIONAL_FIELD(_wonPrize);
    OPTIONAL_FIELD(_wonText);
    OPTIONAL_FIELD(_animator);
    HANDLER(OnButtonTapped);
    HANDLER(OnHowToClaimTapped);
    HANDLER(OnCloseTapped);
}

DESCRIBE(SweepstakesPrizeClaimedView) {
    OPTIONAL_FIELD(_bodyText);
    OPTIONAL_FIELD(_prizeObjects);
    OPTIONAL_FIELD(_animator);
    HANDLER(OnClaimTapped);
}

} // namespace velmora
