/*
 * Runs the main sweepstakes dialog, with its ticket list, countdowns, unclaimed badge and tutorial
 * notes, and the small views that go with it. Presenting it configures the view, and closing the
 * reward meter configures it again, so the setup sets each part from the current state of
 * SweepstakesManager and the completed tutorials. The tutorial moves partly by taps on its notes
 * and partly by what the reward meter and the leaderboard have completed when they close. The
 * ticket list also refills itself on the manager's data updates while it is enabled. At the end, a
 * mark for doubled tickets is registered for the level start strips.
 */
#include "sweepstakes/views/SweepstakesView.h"

#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerAccount.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/GameObjectExtensions.h"
#include "game/dialogs/LevelWinRows.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelRules.h"
#include "services/assets/PrefabLoader.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesManager.h"
#include "sweepstakes/views/SweepstakesButton.h"
#include "sweepstakes/views/SweepstakesLeaderboardView.h"
#include "sweepstakes/views/SweepstakesRewardMeterView.h"
#include "sweepstakes/views/SweepstakesRulesView.h"
#include "ui/dialogs/BasicDialogViewController.h"
#include "ui/dialogs/Dialog.h"
#include "ui/text/CountdownLabel.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

namespace {

bool Done(Tutorials tutorial) {
    return HasCompletedTutorial(tutorial);
}

void Complete(Tutorials tutorial) {
    UserTutorials().Complete(tutorial);
}

int Unclaimed() {
    return SweepstakesManager::Instance().GetNumberOfUnclaimedRewards(false);
}

// A missing object counts as not shown, and so does one whose own flag is on but whose parent is
// inactive.
bool IsShown(const Ref<GameObject>& object) {
    return object && object->ActiveInHierarchy();
}

/// Counts down on the label, in two digits a unit, and calls `done` at zero.
void CountDown(const Ref<CountdownLabel>& label, int64_t seconds, Action<> done) {
    // Without a label the callback is dropped too, so whatever should follow the countdown does
    // not happen.
    if (!label) {
        return;
    }
    label->TimeFormatter = [](int left) { return TimeUtils::FormatTwoDigitDHMSString(left); };
    // Time that has already run out is raised to 0, so -5 seconds starts as 0 and the label never
    // gets a negative length.
    label->SetupCountdown(std::max<int64_t>(0, seconds), nullptr, std::move(done));
}

} // namespace

void SweepstakesView::Present(bool shouldAutoShowUnclaimedRewards) {
    // A note of the HUD's tutorial points at a button that the dialog's shade covers, and would hold every tap until
    // the player pressed it: the dialog is where the note led, so it goes.
    if (const Ref<SweepstakesFTUEView> overlay = SweepstakesFTUEView::Current(); overlay && overlay->IsShown()) {
        overlay->ShowLevelStartController = false;
        overlay->Hide();
    }
    BasicDialogViewController<SweepstakesView>::Present(kDialogPath,
                                                        [shouldAutoShowUnclaimedRewards](Ref<SweepstakesView> view) {
                                                            // Configure has to come first: it hides step 4B, so
                                                            // the automatic opening of the meter below is not
                                                            // taken for the tutorial's tap.
                                                            view->Configure();
                                                            if (shouldAutoShowUnclaimedRewards && Unclaimed() > 0) {
                                                                view->OnRewardMeterTapped();
                                                            }
                                                        });
}

void SweepstakesView::PresentInfo(Action<> onClosed) {
    // The callback is optional, as OnInfoTapped opens the dialog without one, hence InvokeIfSet.
    BasicDialogViewController<Component>::Present(kInfoDialogPath, {},
                                                  [onClosed](Ref<Component>) { onClosed.InvokeIfSet(); });
}

// Can run any number of times on the same view, since it sets both the on and the off state of
// what it touches.
void SweepstakesView::Configure() {
    if (_ticketListHelper) {
        _ticketListHelper->Fill();
    }
    const int unclaimed = Unclaimed();
    SetActiveIfNotNull(_badgeUnclaimed, unclaimed > 0);
    SetTextIfNotNull(_badgeNumberUnclaimed, Concat(unclaimed));
    SetTutorialSteps();
    SetTimers();
}

// Works out the notes from saved progress. Step 3 needs at least one ticket and an unfinished
// dialog tutorial, 4D comes between the reward meter's tutorial and the leaderboard's, and step 5
// between the leaderboard's and the timer's. With the first two finished and the leaderboard's
// not, for example, only 4D shows.
void SweepstakesView::SetTutorialSteps() {
    SetActiveIfNotNull(_ftueStep3,
                       !Done(Tutorials::SweepstakesV2Dialog) && SweepstakesManager::Instance().TicketCount() > 0);
    // Steps 4 and 4B are reached only by tapping on from step 3, so a new setup always starts with
    // them hidden.
    SetActiveIfNotNull(_ftueStep4, false);
    SetActiveIfNotNull(_ftueStep4B, false);
    SetActiveIfNotNull(_ftueStep4D,
                       Done(Tutorials::SweepstakesV2RewardMeter) && !Done(Tutorials::SweepstakesV2Leaderboard));
    SetActiveIfNotNull(_ftueStep5, Done(Tutorials::SweepstakesV2Leaderboard) && !Done(Tutorials::SweepstakesV2Timer));
}

// Sets the event's countdown and the multiplier's marks. It is also the callback of the
// multiplier's countdown, so it must be able to run again on an open dialog.
void SweepstakesView::SetTimers() {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    const bool finalDay = sweepstakes.IsFinalDay();
    const Ptr<SweepstakesMultiplierMessage> multiplier = sweepstakes.ActiveMultiplier();
    SetActiveIfNotNull(_timerEventFinalDay, finalDay);
    SetActiveIfNotNull(_timerEvent, !finalDay);
    // The final day has its own label; a dialog that lacks it falls back to the ordinary one.
    const Ref<CountdownLabel> eventLabel = finalDay && _timerTextFinalDay ? _timerTextFinalDay : _timerText;
    // When the event's time is up the dialog closes itself. This goes straight to OnCloseTapped,
    // so an open tutorial note does not hold it back as it does the back button.
    CountDown(eventLabel, sweepstakes.TimeRemaining(), Bind(this, [this] { OnCloseTapped(); }));
    SetActiveIfNotNull(_2xContainerFinalDay, multiplier && finalDay);
    // On the final day an active multiplier gets only its mark within that layout. On other days
    // it has a container and a countdown of its own.
    const bool separate = multiplier && !finalDay;
    SetActiveIfNotNull(_2xContainerSeparateDay, separate);
    if (separate) {
        const int64_t left = SweepstakesManager::TimeOf(multiplier->endTime) - TimeUtils::ServerTimeNow();
        // At zero the timers are set up again from the manager's state, so the container goes away
        // once no multiplier is active.
        CountDown(_timerText2xSeparateDay, left, Bind(this, [this] { SetTimers(); }));
    }
}

// Invoke uses this list to decide whether the back button may close the dialog, so a note left out
// of it would not block the button.
std::vector<Ref<GameObject>> SweepstakesView::FTUEObjects() const {
    return {_ftueStep3, _ftueStep4, _ftueStep5, _ftueStep4B, _ftueStep4D};
}

void SweepstakesView::OnOkTappedStep3() {
    SetActiveIfNotNull(_ftueStep3, false);
    SetActiveIfNotNull(_ftueStep4, true);
}

// The tutorial is saved as complete here, although 4B is still to be tapped: a player who leaves
// at this point does not get steps 3 and 4 again.
void SweepstakesView::OnOkTappedStep4() {
    SetActiveIfNotNull(_ftueStep4, false);
    SetActiveIfNotNull(_ftueStep4B, true);
    Complete(Tutorials::SweepstakesV2Dialog);
}

void SweepstakesView::OnOkTappedStep5() {
    SetActiveIfNotNull(_ftueStep5, false);
    Complete(Tutorials::SweepstakesV2Timer);
}

void SweepstakesView::OnRewardMeterTapped() {
    // Read before the note is hidden below, because its visibility is the only sign that this tap
    // belongs to the tutorial.
    const bool fromTutorial = IsShown(_ftueStep4B);
    if (fromTutorial) {
        SetActiveIfNotNull(_ftueStep4B, false);
        Complete(Tutorials::SweepstakesV2Dialog);
    }
    // The tutorial for unclaimed rewards plays only if its first part is done and its meter part
    // is not, and never together with the one started from step 4B.
    const bool unclaimedTutorial = !fromTutorial && Done(Tutorials::SweepstakesRewardsUnclaimed) &&
                                   !Done(Tutorials::SweepstakesRewardMeterUnclaimed);
    SweepstakesRewardMeterView::Present(0,
                                        Bind(this,
                                             [this](Ref<SweepstakesRewardMeterView>) {
                                                 // Rewards may have been collected in the meter, so
                                                 // the badge, tickets, notes and timers are all set
                                                 // again, unless this dialog is already closing.
                                                 if (!_hiding) {
                                                     Configure();
                                                 }
                                             }),
                                        fromTutorial, unclaimedTutorial);
}

void SweepstakesView::OnLeaderboardTapped() {
    // Outside the tutorial the leaderboard opens plainly, with nothing to do here when it closes.
    if (!IsShown(_ftueStep4D)) {
        SweepstakesLeaderboardView::Present({}, false, false);
        return;
    }
    SetActiveIfNotNull(_ftueStep4D, false);
    SweepstakesLeaderboardView::Present(Bind(this,
                                             [this] {
                                                 if (!_hiding) {
                                                     // Only the notes need a new look here: if the
                                                     // leaderboard's tutorial was completed meanwhile,
                                                     // step 5 now appears, and if not, 4D returns.
                                                     SetTutorialSteps();
                                                 }
                                             }),
                                        true, false);
}

void SweepstakesView::OnRulesTapped() {
    SweepstakesRulesView::PresentRules();
}

void SweepstakesView::OnInfoTapped() {
    PresentInfo();
}

void SweepstakesView::OnCloseTapped() {
    // Taps, the back button and the event's countdown can all ask to close; only the first request
    // starts the fade. The callbacks of the meter and the leaderboard read the same flag.
    if (std::exchange(_hiding, true)) {
        return;
    }
    DialogUtil::FadeOutAndHide(Ref<Component>(this));
}

// The back button is ignored while a tutorial note is visible, so the player has to finish the
// note first.
void SweepstakesView::Invoke() {
    const std::vector<Ref<GameObject>> steps = FTUEObjects();
    if (std::ranges::none_of(steps, &IsShown)) {
        OnCloseTapped();
    }
}

// Shortens a long list to its first and last tickets and drops the middle. If the limit were 10,
// 25 tickets would give the first 5 and the last 5. An odd limit would show one fewer, as the half
// is rounded down.
std::vector<int64_t> SweepstakesTicketListHelper::ShownTickets(const std::vector<int64_t>& tickets) {
    if (std::ssize(tickets) <= MaxTicketsShown) {
        return tickets;
    }
    constexpr int kHalf = MaxTicketsShown / 2;
    std::vector<int64_t> shown(tickets.begin(), tickets.begin() + kHalf);
    shown.insert(shown.end(), tickets.end() - kHalf, tickets.end());
    return shown;
}

// The list follows the manager only while enabled. Subscribing does not fill it, so the first
// content comes from the dialog's Configure.
void SweepstakesTicketListHelper::OnEnable() {
    SweepstakesManager::Instance().DataUpdated += Bind(this, &SweepstakesTicketListHelper::Fill);
}

void SweepstakesTicketListHelper::OnDisable() {
    SweepstakesManager::Instance().DataUpdated -= Bind(this, &SweepstakesTicketListHelper::Fill);
}

// Brings the ticket views in line with the record by reusing the existing ones, adding what is
// missing and removing the surplus.
void SweepstakesTicketListHelper::Fill() {
    const Ptr<UserSweepstakesMessage> record = SweepstakesManager::Record();
    if (!record) {
        // With no record there is nothing to follow, so the list stops listening until it is
        // enabled again and leaves its present content as it is.
        OnDisable();
        return;
    }
    const int count = SweepstakesManager::Instance().TicketCount();
    SetTextIfNotNull(_ticketCountText, Locate<LocalizationManager>().GetStringForNumber(count));
    SetActiveIfNotNull(_noTicketsObject, count <= 0);
    if (!_ticketContainer) {
        return;
    }
    const std::vector<int64_t> numbers = ShownTickets(record->ticketIds);
    // Tickets won since the last sync have no number yet: they show as question marks until it comes.
    const int64_t pending = std::max<int64_t>(0, count - std::ssize(record->ticketIds));
    // Pending tickets are limited separately from numbered ones. If the limit were 10, 25 numbers
    // and a count of 27 would give 10 + 2 = 12 views, the last two with question marks. The count
    // is the upper bound: 8 numbers with a count of 6 show 6.
    const int64_t shown = std::min<int64_t>(std::ssize(numbers) + std::min<int64_t>(pending, MaxTicketsShown), count);
    std::vector<Ref<SweepstakesTicketView>> views;
    for (const Ref<Transform>& child : _ticketContainer->GetTransform()->Children()) {
        // Children without a ticket view are passed over, so other objects in the container are
        // neither reused nor destroyed.
        if (const Ref<SweepstakesTicketView> view = child->GetComponent<SweepstakesTicketView>()) {
            views.push_back(view);
        }
    }
    for (int64_t i = 0; i < shown; ++i) {
        // Positions past the known numbers get 0, which NumberText turns into question marks.
        const int64_t number = i < std::ssize(numbers) ? numbers[static_cast<size_t>(i)] : 0;
        if (i < std::ssize(views)) {
            views[static_cast<size_t>(i)]->SetNumber(number);
        } else {
            // A failed creation still adds a null entry, which keeps the list's length in step
            // with the index; the removal below checks for it.
            views.push_back(SweepstakesTicketView::CreateInContainer(_ticketContainer, number));
        }
    }
    while (std::ssize(views) > shown) {
        if (views.back()) {
            DestroyImmediate(views.back()->GetGameObject());
        }
        views.pop_back();
    }
}

// Returns null when the prefab cannot be made or carries no ticket view.
Ref<SweepstakesTicketView> SweepstakesTicketView::CreateInContainer(const Ref<GameObject>& container, int64_t number) {
    const Ref<GameObject> made = PrefabLoader::InstantiateOnObject(container, kTemplatePath);
    const Ref<SweepstakesTicketView> view = made ? made->GetComponent<SweepstakesTicketView>() : nullptr;
    if (view) {
        view->SetNumber(number);
    }
    return view;
}

std::string SweepstakesTicketView::NumberText(int64_t number) {
    // Numbers are padded to nine digits, so 1234 reads 000001234, and the placeholder has the same
    // width. Anything below 1 counts as not yet known.
    return number < 1 ? "?????????" : Format("{0:D9}", number);
}

void SweepstakesTicketView::SetNumber(int64_t number) {
    SetTextIfNotNull(_ticketNumber, NumberText(number));
}

// Asks for the amounts at 1, 2 and 3 and picks the wording by whether the last two differ. Amounts
// of 3, 1, 1 use the text with two numbers, while 3, 2, 1 use the one with three.
std::string SweepstakesInfoView::TicketsText(bool newEconomy) {
    const int first = SweepstakesTickets::BaseTickets(1, newEconomy);
    const int second = SweepstakesTickets::BaseTickets(2, newEconomy);
    const int later = SweepstakesTickets::BaseTickets(3, newEconomy);
    if (second == later) {
        return Localize("SWEEPSTAKES_INFO_DIALOG:BODY_FIRST_TRY", first, later);
    }
    return Localize("SWEEPSTAKES_INFO_DIALOG:BODY", first, second, later);
}

void SweepstakesInfoView::Start() {
    SetTextIfNotNull(_ticketsText, TicketsText(UserAccount().IsNewPuzzleEngineAndEconomy()));
    SetTextIfNotNull(_hardLevelNumber,
                     Localize("SWEEPSTAKES_INFO_DIALOG:MULTIPLY_TOTAL_TEXT", SweepstakesManager::kHardLevelMultiplier));
    SetTextIfNotNull(_ticketDaysNumber, Localize("SWEEPSTAKES_INFO_DIALOG:MULTIPLY_TOTAL_TEXT",
                                                 SweepstakesManager::kTicketDaysMultiplier));
}

namespace {

void ShowDoubleTicketsMark(const PuzzleMessage& puzzle, const Ref<GameObject>& strips) {
    // The strip promises doubled tickets, so it shows only where the level pays tickets at all: a player who has not
    // joined the sweepstakes gets none.
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    // The level is tested first, so the manager is not asked for the tickets of a level below 1.
    if (puzzle.level >= 1 && sweepstakes.IsMultiplierActive() &&
        sweepstakes.GetTicketsForLevel(puzzle.level, IsHardLevel(puzzle), false) > 0) {
        PrefabLoader::InstantiateOnObject(strips, SweepstakesMultiplierView::kLevelStartMarkPath);
    }
}

} // namespace

void SweepstakesMultiplierView::OnEnable() {
    SetTextIfNotNull(_multiplierText, Localize("MULTIPLIER:X:APPEND", SweepstakesManager::kTicketDaysMultiplier));
}

// The object's name decides the text, so renaming such an object changes what it shows. A name
// with "Third" wins over "Second", one with neither gives 0 gems, and "WithBG" puts the amount
// into a full phrase.
std::string SweepstakesGemPrizeView::TextFor(std::string_view objectName) {
    const SweepstakesManager& sweepstakes = SweepstakesManager::Instance();
    int gems = 0;
    if (objectName.find("Second") != std::string_view::npos) {
        gems = sweepstakes.SecondPrizeGemCount();
    }
    if (objectName.find("Third") != std::string_view::npos) {
        gems = sweepstakes.ThirdPrizeGemCount();
    }
    const std::string amount = Locate<LocalizationManager>().GetStringForNumber(gems);
    return objectName.find("WithBG") != std::string_view::npos ? Localize("SWEEPSTAKES_PRIZE_DESCRIPTION:GEMS", amount)
                                                               : amount;
}

void SweepstakesGemPrizeView::Awake() {
    SetTextIfNotNull(_amountText, TextFor(GetGameObject()->Name()));
}

DESCRIBE(SweepstakesView) {
    OPTIONAL_FIELD(_timerText);
    OPTIONAL_FIELD(_timerTextFinalDay);
    OPTIONAL_FIELD(_timerText2xSeparateDay);
    // The ticket list is the one plain FIELD here; timers, notes and badge are optional, so a
    // layout may leave them out and the code above checks for them.
    FIELD(_ticketListHelper);
    OPTIONAL_FIELD(_ftueStep3);
    OPTIONAL_FIELD(_ftueStep4);
    OPTIONAL_FIELD(_ftueStep4B);
    OPTIONAL_FIELD(_ftueStep4D);
    OPTIONAL_FIELD(_ftueStep5);
    OPTIONAL_FIELD(_timerEvent);
    OPTIONAL_FIELD(_timerEventFinalDay);
    OPTIONAL_FIELD(_2xContainerFinalDay);
    OPTIONAL_FIELD(_2xContainerSeparateDay);
    OPTIONAL_FIELD(_badgeUnclaimed);
    OPTIONAL_FIELD(_badgeNumberUnclaimed);
    HANDLER(OnRewardMeterTapped);
    HANDLER(OnLeaderboardTapped);
    HANDLER(OnRulesTapped);
    HANDLER(OnInfoTapped);
    HANDLER(OnOkTappedStep3);
    HANDLER(OnOkTappedStep4);
    HANDLER(OnOkTappedStep5);
    HANDLER(OnCloseTapped);
}

DESCRIBE(SweepstakesTicketListHelper) {
    OPTIONAL_FIELD(_ticketCountText);
    OPTIONAL_FIELD(_ticketContainer);
    OPTIONAL_FIELD(_noTicketsObject);
}

DESCRIBE(SweepstakesTicketView) {
    FIELD(_ticketNumber);
}

DESCRIBE(SweepstakesInfoView) {
    OPTIONAL_FIELD(_ticketsText);
    OPTIONAL_FIELD(_hardLevelNumber);
    OPTIONAL_FIELD(_ticketDaysNumber);
}

DESCRIBE(SweepstakesMultiplierView) {
    FIELD(_multiplierText);
}

DESCRIBE(SweepstakesGemPrizeView) {
    FIELD(_amountText);
}

// Nothing above calls ShowDoubleTicketsMark directly; this registration is what hands it to the
// level start strips.
CONTRIBUTE(LevelStartStrips, 400, "sweepstakes", {.show = &ShowDoubleTicketsMark});

} // namespace velmora
