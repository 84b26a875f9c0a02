/*
 * Chooses which steps of a cell's or room's story play now, and walks one popup through them. The
 * static entry points filter the content by mode, may put extra localized steps in front, and hand
 * the finished list to Present. Configure then binds the view, whose requests come back through
 * MoveToNextStep, HandleChoiceFollowup and SkipTapped until Dismiss. The list can grow while it
 * plays, because an answer inserts its follow-ups behind the current index. A room's ending is
 * marked as told only when the popup has finished hiding, so the bonus and the owed flag are
 * handled at opposite ends of the flow.
 */
#include "decor/stories/QuestConversationViewController.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/content/AppContext.h"
#include "app/control/ApplicationController.h"
#include "app/control/VoiceoverManager.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/SaveNow.h"
#include "config/experiments/Experiments.h"
#include "config/game/AppConfig.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "core/collections/ServiceLocator.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "decor/stories/QuestConversationView.h"
#include "decor/stories/StoryEvents.h"
#include "decor/stories/StoryRooms.h"
#include "home/HomeController.h"
#include "home/HomeConversations.h"
#include "home/HomeDialogs.h"
#include "home/HomeHUDControl.h"
#include "home/RoomCompletionAnimation.h"
#include "home/RoomLooks.h"
#include "home/camera/HomeCamera.h"
#include "home/rooms/FeatureRooms.h"
#include "home/rooms/RoomQueries.h"
#include "hud/RewardsQueue.h"
#include "hud/cinematic/IntroCinematicView.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "puzzle/control/GameFlow.h"
#include "rewards/Rewards.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/telemetry/TelemetrySpan.h"
#include "services/telemetry/TelemetryViewLifecycleHelper.h"
#include "sweepstakes/SweepstakesGates.h"
#include "ui/views/ViewManager.h"

namespace velmora {

namespace {

using Steps = std::vector<Ptr<ConversationMessage>>;

// Added to expansionId * kIdsPerExpansion, this gives the id under which a room's own steps are
// stored. OnViewHideEnd recognises such steps by the remainder, which works only while
// kIdsPerExpansion is larger than 999.
constexpr int64_t kRoomConversationCell = 999;
// Started in ShowCellPreConversation and ended in Dismiss; both must use the same name.
constexpr char kFirstNarrativeSpan[] = "TutorialFirstNarrative";
// In seconds, as WaitForSeconds takes it.
constexpr float kIntroCinematicHideDelay = 1;
/// The two tutorial cells whose story stays when the career's stories are cut short.
constexpr int64_t kKeptStoryCells[] = {462001, 51001};

// Steps that fail this test are left out of the list, so a story can end up shorter than its
// content, or empty.
bool Translated(const Ptr<ConversationMessage>& step) {
    return Locate<LocalizationManager>().HasTranslatedNarrative(step);
}

bool IsSweepstakesRoom(int64_t expansionId) {
    return SweepstakesGates::IsWinnerRoom(App::Context()->GetExpansion(expansionId));
}

// Modes that may open a cell's story. "moodboard_item" is also in the cell's closing set, so such
// a step can qualify for both. The prefix test lets in any mode that begins with "transition",
// such as "transition_curtain".
bool IsPreMode(const std::string& mode) {
    static const std::set<std::string, std::less<>> kModes = {"blueprint",     "intro",          "mustHave",
                                                              "moodboard",     "moodboard_item", "introCinematic",
                                                              "beforePicture", "pre_choice"};
    return kModes.contains(mode) || mode.starts_with("transition");
}

/// The intro film plays once for a player, however often the opening that holds it is told again.
bool IsFilmSeen(const std::string& mode) {
    return mode == "introCinematic" && HasCompletedTutorial(Tutorials::IntroCinematic);
}

// Modes that may close a cell's story on a first telling. On a replay CellPostConversationSteps
// handles "choice" before it asks here.
bool IsCellPostMode(const std::string& mode) {
    static const std::set<std::string, std::less<>> kModes = {
        "post", "findItem", "moodboard_item", "post_choice_gem", "post_choice_coin", "choice_control", "choice"};
    return kModes.contains(mode) || mode.starts_with("post_transition");
}

// Modes that may close a room's story. "curtain" counts anywhere in the name, "transition" only at
// its start. "phase" is absent, so those steps stay out of the ending and play through
// ShowPhasePostConversation.
bool IsRoomPostMode(const std::string& mode) {
    static const std::set<std::string, std::less<>> kModes = {"post",  "camera",          "value",
                                                              "outro", "post_choice_gem", "post_choice_coin"};
    return kModes.contains(mode) || mode.find("curtain") != std::string::npos || mode.starts_with("transition");
}

// True only when the whole list is exactly these modes in this order. The size test comes first,
// so "blueprint" followed by "intro" does not match {"blueprint"}.
bool IsFirstOf(const Steps& steps, std::initializer_list<std::string_view> modes) {
    if (steps.size() != modes.size()) {
        return false;
    }
    return std::ranges::equal(
        steps, modes, [](const Ptr<ConversationMessage>& step, std::string_view mode) { return step->mode == mode; });
}

// Null when the player has no record of the room; callers must test for it.
Ptr<UserExpansionMessage> RoomRecord(int64_t expansionId) {
    return GetValueOrDefault(UserRooms().Expansions(), expansionId);
}

// A null step is ignored, so callers can pass a text lookup's result straight in. Of several
// inserts, the last one plays first.
void InsertFront(Steps& steps, const Ptr<ConversationMessage>& step) {
    if (step) {
        steps.insert(steps.begin(), step);
    }
}

/// Pays the room's completion bonus once, while its ending is owed, and saves the payment with the pickups queued.
void PayCompletionBonus(int64_t expansionId) {
    // The owed flag stays up until OnViewHideEnd, so the ending can start more than once before
    // that. The paid flag is what stops a second payment in between.
    const Ptr<UserExpansionMessage> record = RoomRecord(expansionId);
    if (!record || !record->completionStoryOwed || record->completionBonusPaid) {
        return;
    }
    record->completionBonusPaid = true;
    const auto& rewards = App::Config().GetEpisodeBonusRewards();
    AwardUser(rewards, "Room Complete", true);
    for (const Ptr<RewardItemMessage>& item : rewards) {
        Locate<RewardsQueue>().Queue(RewardsQueue::Kind::Coins, Coins(*item));
        Locate<RewardsQueue>().Queue(RewardsQueue::Kind::Gems, Gems(*item));
    }
    SaveNow();
    // The home flies them once the HUD is back, as it does those of a level.
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->HUDControl().PresentRewardsQueueIfNeeded();
    }
}

// Null when there is no main view manager.
Ref<IntroCinematicView> ShownIntroCinematic() {
    const Ref<ViewManager> views = ViewManager::Main();
    return views ? views->GetViewComponent<IntroCinematicView>() : nullptr;
}

/// The film goes a moment after the story that it belongs to, and tells that story nothing.
Routine HideIntroCinematicLater(Ref<IntroCinematicView> film) {
    co_yield WaitForSeconds(kIntroCinematicHideDelay);
    // Tested after the wait, since the film may have gone during that second.
    if (film) {
        film->HideDialog(true);
    }
}

} // namespace

// The list must not be empty, because OnViewHideEnd reads its first and last step. The entry
// points below return before they construct a controller when no step is left.
QuestConversationViewController::QuestConversationViewController(Steps messages, Action<> hideAction,
                                                                 Ptr<CellMessage> cell)
    : PresentedViewController(kPrefabName),
      _messages(std::move(messages)),
      _hideAction(std::move(hideAction)),
      _cell(std::move(cell)) {}

namespace {

/// A cell's opening with nothing to tell: the caller's action, or else the HUD and the cells back, which the home put
/// away for the story.
void NothingToTell(const Action<>& hideAction) {
    if (hideAction) {
        hideAction();
        return;
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Refresh(true, true);
    }
}

} // namespace

void QuestConversationViewController::ShowCellPreConversation(const Ptr<CellMessage>& cell, Action<> hideAction) {
    // A null cell counts as one without content, so past the empty test below the cell can be
    // dereferenced.
    const Steps content = cell ? App::Context()->GetCellConversations(cell->id) : Steps();
    if (content.empty()) {
        NothingToTell(hideAction);
        return;
    }
    const StoryRooms::Room lte = StoryRooms::OfCell(*cell);
    const bool purchased = lte.purchased;
    const int64_t roomId = cell->expansionID;
    Steps steps;
    for (const Ptr<ConversationMessage>& step : content) {
        // A plain "pre" step is dropped in a purchased room, while the other opening modes play
        // there too. A film already seen is dropped, and "pre_sweepstakes" needs a winner room.
        // Whatever the mode, the step must also be at stage 0 and translated.
        const bool taken = (step->mode == "pre" && !purchased) || (IsPreMode(step->mode) && !IsFilmSeen(step->mode)) ||
                           (step->mode == "pre_sweepstakes" && IsSweepstakesRoom(roomId));
        if (taken && step->stage == 0 && Translated(step)) {
            steps.push_back(step);
        }
    }
    LocalizationManager& texts = Locate<LocalizationManager>();
    // Completing the tutorial here closes this branch for later cells, so the extra step is added
    // once for a player.
    if (lte.workshop && !steps.empty() && !HasCompletedTutorial(Tutorials::DIYNarrative)) {
        InsertFront(steps, texts.GetDIYTutorialNarrative(steps.front()));
        UserTutorials().Complete(Tutorials::DIYNarrative);
    }
    // Applies to the cell whose id leaves remainder 1, and only with at least two steps, counting
    // one just inserted above. Both intros are built from the same first step. The second is
    // inserted before the first, so the order becomes intro, intro 2, then the old first step.
    if (!steps.empty() && cell->id % CellMessage::kIdsPerExpansion == 1 && lte.dropsCurrency && steps.size() >= 2) {
        const Ptr<ConversationMessage> first = steps.front();
        InsertFront(steps, texts.GetDIYIntroNarrative2(first, false));
        InsertFront(steps, texts.GetDIYIntroNarrative(first));
    }
    // Content that the filter emptied ends the same way as no content at all, so the caller's
    // action still runs.
    if (steps.empty()) {
        NothingToTell(hideAction);
        return;
    }
    Log::Info("QuestConversationViewController::ShowCellPreConversations cell.id={0}", cell->id);
    // The exact match means that the blueprint is the only step; anything inserted above turns
    // this off.
    if (!texts.IsEnglish() && IsFirstOf(steps, {"blueprint"})) {
        InsertFront(steps, texts.GetExpansionStartNarrative(steps.front()));
        if (lte.limited && !purchased) {
            const Ptr<ConversationMessage> first = texts.GetLTEStartNarrative1(steps.front());
            const Ptr<ConversationMessage> second = texts.GetLTEStartNarrative2(steps.front());
            // The pair goes in whole or not at all. With every text present, the list ends as
            // start 1, start 2, expansion start, blueprint.
            if (first && second) {
                InsertFront(steps, second);
                InsertFront(steps, first);
            }
        }
    }
    if (cell->id == UserRooms().TutorialFirstCell()) {
        TelemetrySpan::StartSpan(kFirstNarrativeSpan, "FTUE");
    }
    // The cell is not passed on. That makes ChoiceKey return 0 for this story and lets Dismiss end
    // the span started above.
    Present(New<QuestConversationViewController>(std::move(steps), std::move(hideAction), nullptr));
    // Raised once the story is handed over for presentation, not when the player has finished it.
    Raise(CellOpeningStoryShown{cell->id});
}

void QuestConversationViewController::ShowCellPostConversation(const Ptr<CellMessage>& cell, Action<>, bool isReplay) {
    Steps steps = cell ? CellPostConversationSteps(cell, isReplay) : Steps();
    if (steps.empty()) {
        // A cell without a story still brings back the HUD and the cells, which its completion put away.
        if (const Ref<HomeController> home = HomeController::Instance()) {
            home->Refresh(true, true);
        }
        return;
    }
    // The cell goes along so that answers are recorded under its id, where
    // CellPostConversationSteps looks for them on a replay.
    Present(New<QuestConversationViewController>(std::move(steps), Action<>(), cell));
}

// Builds the list without showing anything; it may come back empty. A replayed choice is turned
// into the answer given, and other steps go through the mode, completion, translation and purchase
// tests.
std::vector<Ptr<ConversationMessage>>
QuestConversationViewController::CellPostConversationSteps(const Ptr<CellMessage>& cell, bool isReplay) {
    const Steps content = App::Context()->GetCellConversations(cell->id);
    const bool purchased = StoryRooms::OfCell(*cell).purchased;
    const Ptr<UserExpansionMessage> record = RoomRecord(cell->expansionID);
    // Points into the room's record, so it is valid only while that record and its entry for this
    // cell exist. It stays null when nothing was recorded.
    const std::vector<int>* answers = nullptr;
    if (record) {
        if (const auto found = record->dialogChoices.find(cell->id); found != record->dialogChoices.end()) {
            answers = &found->second;
        }
    }
    const bool lessNarrative = Experiment796_LessCareerNarrative::Enabled() &&
                               ExpansionMessage::IsNormalExpansion(cell->expansionID) &&
                               std::ranges::find(kKeptStoryCells, cell->id) == std::end(kKeptStoryCells);
    // Steps taken by the ordinary filter below need a cell with an option already chosen; replayed
    // choices do not ask for this.
    const bool completed = UserCells().GetCellOption(cell->id) > 0;
    size_t choiceCount = 0;
    Steps steps;
    for (const Ptr<ConversationMessage>& step : content) {
        if (isReplay && step->mode == "choice") {
            const size_t answerIndex = choiceCount;
            if (answers) {
                ++choiceCount;
            }
            // A choice that has lost its options has no answer to replay.
            if (step->choices.empty()) {
                continue;
            }
            // A missing or out-of-range answer falls back to the first option. With one recorded
            // answer, a second choice step asks for index 1, which is past the end, and so plays
            // option 0.
            int option = answers && answerIndex < answers->size() ? (*answers)[answerIndex] : 0;
            if (option < 0 || option >= std::ssize(step->choices)) {
                option = 0;
            }
            const Ptr<ChoiceMessage>& choice = step->choices[option];
            // With speaker "none" nobody voices the answer, and only the follow-ups play.
            // Otherwise a clone becomes a plain "post" line with the option's prompt as its text,
            // and the step itself keeps its mode and options.
            if (step->speaker != "none") {
                Ptr<ConversationMessage> answer = step->DeepClone<ConversationMessage>();
                answer->mode = "post";
                answer->messageKey = choice->promptKey;
                answer->choices.clear();
                steps.push_back(answer);
            }
            for (const Ptr<ConversationMessage>& followup : choice->followup) {
                followup->IsChoiceFollowup = true;
                steps.push_back(followup);
            }
            continue;
        }
        // This stands after the replay branch, so shortened stories still replay their choices and
        // lose everything else.
        if (lessNarrative) {
            continue;
        }
        const bool taken =
            IsCellPostMode(step->mode) || (step->mode == "post_sweepstakes" && IsSweepstakesRoom(cell->expansionID));
        if (taken && completed && Translated(step) && !purchased) {
            steps.push_back(step);
        }
    }
    return steps;
}

void QuestConversationViewController::ShowExpansionPostConversation(int64_t expansionId, Action<>) {
    const int64_t roomCell = expansionId * CellMessage::kIdsPerExpansion + kRoomConversationCell;
    const Steps content = App::Context()->GetCellConversations(roomCell);
    if (content.empty()) {
        return;
    }
    const bool purchased = StoryRooms::Players().purchased;
    if (App::Config().IsEpisodeBonus() && !purchased && !FeatureRooms::IsAgainstOthers(expansionId)) {
        PayCompletionBonus(expansionId);
    }
    Steps steps;
    for (const Ptr<ConversationMessage>& step : content) {
        // The mode is rewritten on the step itself. The comparison with "transition_curtain"
        // further down relies on this having happened.
        if (step->mode == "curtain") {
            step->mode = "transition_curtain";
        }
        const bool curtainOrCamera = step->mode == "camera" || step->mode.find("curtain") != std::string::npos;
        // A purchased room keeps only its curtain and camera steps, and these are not asked for a
        // translation.
        if (purchased) {
            if (curtainOrCamera) {
                steps.push_back(step);
            }
            continue;
        }
        const bool taken =
            IsRoomPostMode(step->mode) || (step->mode == "post_sweepstakes" && IsSweepstakesRoom(expansionId));
        if (taken && Translated(step)) {
            steps.push_back(step);
        }
    }
    const Ref<HomeController> home = HomeController::Instance();
    // With no popup there is no hide end to restore the home, so that is done here.
    if (steps.empty()) {
        if (home) {
            home->Refresh(true, true);
            home->HUDControl().RefreshHudOnExpansionBuild(false);
        }
        return;
    }
    LocalizationManager& texts = Locate<LocalizationManager>();
    // Exactly a curtain followed by a camera step means that no line is spoken, so a completion
    // text is put in front.
    if ((!texts.IsEnglish() || purchased) && IsFirstOf(steps, {"transition_curtain", "camera"})) {
        InsertFront(steps, texts.GetExpansionCompleteNarrative(steps.front()));
    }
    if (home) {
        if (ExpansionMessage::IsDIY(expansionId)) {
            home->GetHomeCameraRig().MoveCameraToCustomSpotIfNecessary(false, true);
        } else {
            home->GetHomeCameraRig().AnimateCameraToDefaultPosition(false);
        }
    }
    Present(New<QuestConversationViewController>(std::move(steps), Action<>(), nullptr));
}

// Reads the same stored steps as the room's ending but takes only mode "phase". With none, nothing
// is shown and the home is left as it is.
void QuestConversationViewController::ShowPhasePostConversation(int64_t expansionId, Action<>) {
    const int64_t roomCell = expansionId * CellMessage::kIdsPerExpansion + kRoomConversationCell;
    Steps steps;
    for (const Ptr<ConversationMessage>& step : App::Context()->GetCellConversations(roomCell)) {
        if (step->mode == "phase" && Translated(step)) {
            steps.push_back(step);
        }
    }
    if (!steps.empty()) {
        Present(New<QuestConversationViewController>(std::move(steps), Action<>(), nullptr));
    }
}

// The home is told before the push, and the notice does not depend on whether the push is
// accepted.
void QuestConversationViewController::Present(const Ptr<QuestConversationViewController>& controller) {
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Conversations().OnNarrativeShown();
    }
    ViewPresentationManager::Instance().PushUnique<QuestConversationViewController>(controller->ShowStep());
}

void QuestConversationViewController::Configure(const Ref<GameObject>& root) {
    // The popup reports itself to the monitoring service already, under its own name.
    GetOrAddComponent<TelemetryViewLifecycleHelper>(root);
    // Holds a running level while the story is up; OnViewHideEnd releases it under the same
    // condition.
    if (ApplicationController::IsInstantiated() && ApplicationController::Instance().IsGameActive()) {
        GameFlow::OfLevel().SetPaused(true);
    }
    _view = root->GetComponent<QuestConversationView>();
    // Without the component _view stays empty, and the next MoveToNextStep then dismisses the
    // conversation.
    if (!_view) {
        Log::Error("{0} has no QuestConversationView", kPrefabName);
        return;
    }
    _view->Configure(GetCurrentConfig(), this);
    _view->Refresh();
    // Read after the view has been configured and refreshed with its first step. Taps are held
    // back during the show animation unless the view skips it.
    if (const Ref<ViewShowHideHelper> helper = _role->ShowHideHelper()) {
        helper->DisableInteractivityOnShow = !_view->SkipAnimation;
    }
    WireBackButton(root, _view);
}

// The popup never appeared, so the caller's action runs here in place of OnDismissed and the
// caller is not left waiting.
void QuestConversationViewController::OnFailed() {
    detail::ReportMissingView(true, _prefabName);
    _hideAction.InvokeIfSet();
}

// Null when the index is outside the list; callers that can run in that state test for it.
Ptr<ConversationMessage> QuestConversationViewController::GetCurrentConfig() const {
    return _index >= 0 && _index < std::ssize(_messages) ? _messages[_index] : nullptr;
}

// Advances by one step, or dismisses after the last. With three steps, a call at index 2 finds 3
// >= 3 and ends the story.
void QuestConversationViewController::MoveToNextStep() {
    const Ref<HomeController> home = HomeController::Instance();
    // Requests are dropped, not queued, while an intro or outro or the room's completion animation
    // plays.
    if ((_view && _view->IntroOutroPlaying) || (home && home->CompletionAnimation().PlayingCompletionAnimation())) {
        return;
    }
    // A null entry ends the story just as the end of the list does, which is why the current step
    // can be dereferenced below.
    if (_index + 1 >= std::ssize(_messages) || !_messages[_index + 1] || !_view) {
        Dismiss();
        return;
    }
    ++_index;
    Breadcrumbs::Add(Format("QuestConversationViewController::MoveToNextStep index {0}", _index));
    ShowCurrentStep();
    const std::string& mode = GetCurrentConfig()->mode;
    // The first step is shown by Configure, so it does not trigger this even when its mode is
    // "pre" or "post".
    if (mode == "post" || mode == "pre") {
        VoiceoverManager::Instance().FlythroughEnded();
    }
}

void QuestConversationViewController::ShowCurrentStep() {
    if (_view) {
        _view->Configure(GetCurrentConfig(), this);
        _view->Refresh();
    }
}

void QuestConversationViewController::Dismiss() {
    VoiceoverManager::Instance().NarrativeVOEnded();
    PresentedViewController::Dismiss();
    // Of the entry points here, only the cell's closing story passes a cell, so this covers the
    // opening that started the span.
    if (!_cell) {
        TelemetrySpan::EndSpanSuccess(kFirstNarrativeSpan);
    }
}

// Ends the whole conversation, not just the current step.
void QuestConversationViewController::SkipTapped() {
    const Ref<HomeController> home = HomeController::Instance();
    if (home && ExpansionMessage::IsNormalExpansion(home->ActiveExpansionID()) &&
        UserRooms().IsExpansionDone(home->ActiveExpansionID())) {
        home->RemoveDIYItem();
    }
    const Ptr<ConversationMessage> step = GetCurrentConfig();
    // The event carries zeros and empty strings where there is no cell or step. The total includes
    // follow-ups inserted so far.
    Locate<Tracker>().AddClientEvent("narrative_skip_tapped", _cell ? _cell->id : 0,
                                     step ? CellMessage::GetExpansionId(step->id) : 0, _index, std::ssize(_messages),
                                     step ? step->messageKey : std::string(), step ? step->mode : std::string());
    Dismiss();
}

// Stories without a cell share key 0 within their room's record.
int64_t QuestConversationViewController::ChoiceKey() const {
    return _cell ? _cell->id : 0;
}

// The room comes from the step's id and not from _cell, so it is found for stories that carry no
// cell too.
Ptr<UserExpansionMessage> QuestConversationViewController::CurrentRoomRecord() const {
    const Ptr<ConversationMessage> step = GetCurrentConfig();
    return step ? RoomRecord(CellMessage::GetExpansionId(step->id)) : nullptr;
}

void QuestConversationViewController::HandleChoiceFollowup(int choice) {
    const Ptr<ConversationMessage> step = GetCurrentConfig();
    if (!step || step->choices.empty() || choice < 0 || choice >= std::ssize(step->choices)) {
        return;
    }
    const Ptr<ChoiceMessage>& option = step->choices[choice];
    if (!option || option->followup.empty()) {
        return;
    }
    // Each step takes one answer: the back key's answer and a later tap on a button would otherwise both count.
    if (std::ranges::find(_answered, step) != _answered.end()) {
        return;
    }
    _answered.push_back(step);
    // The mark lets DebugStepBack tell inserted steps from the story's own.
    for (const Ptr<ConversationMessage>& followup : option->followup) {
        followup->IsChoiceFollowup = true;
    }
    // Follow-ups go directly behind the current step, which stays current. At index 2, two of them
    // become 3 and 4, and the old step 3 moves to 5.
    _messages.insert(_messages.begin() + _index + 1, option->followup.begin(), option->followup.end());
    // Saved as it is made, as a cell is: a kill before the timed save would lose the answer.
    if (const Ptr<UserExpansionMessage> record = CurrentRoomRecord()) {
        // Answers are appended in the order given, and a replay reads them back by position.
        record->dialogChoices[ChoiceKey()].push_back(choice);
        SaveNow();
    }
}

void QuestConversationViewController::DebugStepBack() {
    if (_index > 0) {
        --_index;
        const Ptr<ConversationMessage> step = GetCurrentConfig();
        // Going back to a choice undoes it, so that it can be answered again. From index 3, with
        // the choice at 2 and its follow-ups at 3 and 4, the index drops to 2 and both follow-ups
        // are erased. The run ends at the first null or unmarked step.
        if (step->mode == "pre_choice" || step->mode == "choice") {
            auto end = _messages.begin() + _index + 1;
            while (end != _messages.end() && *end && (*end)->IsChoiceFollowup) {
                ++end;
            }
            _messages.erase(_messages.begin() + _index + 1, end);
            std::erase(_answered, step);
            if (const Ptr<UserExpansionMessage> record = CurrentRoomRecord()) {
                record->dialogChoices[ChoiceKey()].clear();
            }
        }
    }
    // At index 0 there is nothing to go back to, and the first step is simply shown again.
    ShowCurrentStep();
}

void QuestConversationViewController::Invoke() {
    if (_view) {
        // The answer must come before the advance: HandleChoiceFollowup works on the current step,
        // so afterwards it would look at the wrong one.
        _view->TryHandleChoice(0);
        _view->NextTapped();
    }
}

void QuestConversationViewController::OnDismissed() {
    _hideAction.InvokeIfSet();
}

// Gives the home back once the popup has fully hidden. A room's ending leads to the room-complete
// dialog, and any other story restores the HUD.
void QuestConversationViewController::OnViewHideEnd(Ref<GameObject>) {
    const Ref<HomeController> home = HomeController::Instance();
    if (home) {
        home->GetHomeCameraRig().MoveCameraToCustomSpotIfNecessary(false, false);
        home->GetHomeCameraRig().ExitSmartFocus({});
        home->Refresh(false, true);
        const Ptr<ConversationMessage>& first = _messages.front();
        const Ptr<ConversationMessage>& last = _messages.back();
        const bool roomStep = first->id % CellMessage::kIdsPerExpansion == kRoomConversationCell;
        // The room's stored steps also hold the "phase" stories. Those match neither this test nor
        // the camera test below, so they bring the HUD back instead of the dialog.
        const bool closing =
            first->mode == "post" || first->mode == "post_choice_gem" || first->mode == "post_choice_coin";
        const int64_t lastRoom = CellMessage::GetExpansionId(last->id);
        const bool matchRoomCamera = last->mode == "camera" && FeatureRooms::IsAgainstOthers(lastRoom);
        if (roomStep && (closing || matchRoomCamera)) {
            // Saved at once: a kill before the timed save would play the ending, its dialog and the room list again.
            if (const Ptr<UserExpansionMessage> record = RoomRecord(CellMessage::GetExpansionId(first->id));
                record && std::exchange(record->completionStoryOwed, false)) {
                // std::exchange lowers the flag and returns its old value, so the save happens
                // only for an ending still owed. With the flag down, PayCompletionBonus returns
                // early as well.
                SaveNow();
            }
            home->Dialogs().ShowRoomCompleteDialog();
            home->HUDControl().ResetHideSecondaryExpansionTutorial();
        } else {
            // The HUD that the story put away takes presses again too.
            home->HUDControl().ShowHUD();
            home->HUDControl().EnableHUD();
            home->HUDControl().UpdateHUDTutorialFTUE();
        }
    }
    // Stands outside the home test, so the pause set in Configure is lifted with or without a
    // home.
    if (ApplicationController::IsInstantiated() && ApplicationController::Instance().IsGameActive()) {
        GameFlow::OfLevel().SetPaused(false);
    }
}

// Takes down every conversation popup, undoes temporary room looks and lets a shown intro film
// follow after its delay.
void QuestConversationViewController::AbortConversationIfAny() {
    if (const Ref<ViewManager> views = ViewManager::Main()) {
        for (const Ref<QuestConversationView>& view : views->GetViewComponents<QuestConversationView>()) {
            view->HidePopup();
        }
    }
    if (const Ref<HomeController> home = HomeController::Instance()) {
        home->Looks().RevertTemporaryModifications();
    }
    if (const Ref<IntroCinematicView> film = ShownIntroCinematic()) {
        // The coroutine runs on the film itself, so its wait does not depend on the popups hidden
        // above.
        film->StartCoroutine(HideIntroCinematicLater(film));
    }
}

// Looks at existing views only; a conversation still waiting to be presented does not count.
bool QuestConversationViewController::IsShowingQuestConversationView() {
    const Ref<ViewManager> views = ViewManager::Main();
    return views && !views->GetViewComponents<QuestConversationView>().empty();
}

} // namespace velmora
