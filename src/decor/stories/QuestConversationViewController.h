#pragma once

#include "ui/dialogs/BasicDialogViewController.h"

namespace velmora {

class CellMessage;
class ConversationMessage;
class QuestConversationView;
class UserExpansionMessage;

/// One narrated conversation: the steps of the content that play now, shown one after another in one popup, with the
/// player's answers to its choices recorded in the room's record. It lives from its entry point to its dismissal, held
/// by the presentation stack and then by its view.
class QuestConversationViewController : public PresentedViewController, public IViewHideEndSubscriber {
public:
    static constexpr char kPrefabName[] = "app/Dialogs/QuestConversationDialog";

    /// The cell's opening steps; `hideAction`, which may be empty, runs when they are over or when there are none.
    static void ShowCellPreConversation(const Ptr<CellMessage>& cell, Action<> hideAction);
    /// The cell's closing steps. On a replay a choice plays as the answer that the player gave.
    static void ShowCellPostConversation(const Ptr<CellMessage>& cell, Action<> hideAction, bool isReplay);
    /// The steps of the cell's closing story that play now.
    static std::vector<Ptr<ConversationMessage>> CellPostConversationSteps(const Ptr<CellMessage>& cell, bool isReplay);
    /// The room's closing steps; pays the room's completion bonus once.
    static void ShowExpansionPostConversation(int64_t expansionId, Action<> hideAction);
    static void ShowPhasePostConversation(int64_t expansionId, Action<> hideAction);
    /// Dropped while another conversation waits or shows.
    static void Present(const Ptr<QuestConversationViewController>& controller);
    static void AbortConversationIfAny();
    static bool IsShowingQuestConversationView();

    QuestConversationViewController(std::vector<Ptr<ConversationMessage>> messages, Action<> hideAction,
                                    Ptr<CellMessage> cell);

    void MoveToNextStep();
    /// Hides the popup; its dismissal and its hide end follow.
    void Dismiss();
    void SkipTapped();
    /// Inserts the option's follow-up steps after this one and records the answer, once for each step.
    void HandleChoiceFollowup(int choice);
    Ptr<ConversationMessage> GetCurrentConfig() const;
    void DebugStepBack();
    bool HasPreviousMessage() const { return _index > 0; }
    /// The back key: the first option, then on.
    void Invoke();

    const std::vector<Ptr<ConversationMessage>>& Messages() const { return _messages; }
    int Index() const { return _index; }

    void OnViewHideEnd(Ref<GameObject> view) override;

private:
    void Configure(const Ref<GameObject>& root) override;
    void OnDismissed() override;
    void OnFailed() override;
    void ShowCurrentStep();
    int64_t ChoiceKey() const;
    Ptr<UserExpansionMessage> CurrentRoomRecord() const;

    std::vector<Ptr<ConversationMessage>> _messages;
    int _index = 0;
    Action<> _hideAction;
    Ptr<CellMessage> _cell;
    Ref<QuestConversationView> _view;
    /// The steps whose answer is recorded, so that a second tap on a choice neither records nor inserts again.
    std::vector<Ptr<ConversationMessage>> _answered;
};

} // namespace velmora
