/*
 * Tests how a room's stories are picked, answered and paid for, without the running game. Helpers
 * build steps and choices, and the fixture puts them into a room's content beside a player's
 * record. The tests then call the controller and read back its messages, the recorded answers and
 * the events sent. Content and record are shared with the controller, so what it changes shows up
 * in the fixture's own pointers.
 */
#include "decor/stories/QuestConversationViewController.h"
#include "messages/content/CellMessage.h"
#include "messages/content/ConversationMessage.h"
#include "messages/content/ExpansionRoomMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

constexpr int64_t kRoom = 207;
constexpr int64_t kCell = 207001;
// The id under which the story of the room's ending is stored, beside those of its cells.
constexpr int64_t kRoomCell = 207999;

Ptr<ConversationMessage> Step(int64_t id, std::string mode, std::string key, std::string speaker = "left") {
    auto step = New<ConversationMessage>();
    step->id = id;
    step->mode = std::move(mode);
    step->messageKey = std::move(key);
    step->speaker = std::move(speaker);
    return step;
}

/// A choice step whose options are named "A", "B", ... and each lead to one line "A!", "B!", ...
Ptr<ConversationMessage> Choice(int64_t id, std::string key, int options, std::string speaker = "left") {
    Ptr<ConversationMessage> step = Step(id, "choice", std::move(key), std::move(speaker));
    for (int i = 0; i < options; ++i) {
        auto choice = New<ChoiceMessage>();
        // Option 0 is "A" and option 1 is "B", with the follow-ups "A!" and "B!", so a list of
        // keys tells which option was taken.
        choice->promptKey = std::string(1, static_cast<char>('A' + i));
        choice->followup.push_back(Step(id, "post", choice->promptKey + "!"));
        step->choices.push_back(choice);
    }
    return step;
}

std::vector<std::string> Keys(const std::vector<Ptr<ConversationMessage>>& steps) {
    std::vector<std::string> keys;
    for (const Ptr<ConversationMessage>& step : steps) {
        keys.push_back(step->messageKey);
    }
    return keys;
}

/// A room with one cell, whose stories the test writes, and a player who holds the room.
class ConversationTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        room = AddRoom(kRoom);
        record = Hold(kRoom);
        // The room's content is read from these bytes, so an empty room has to be stored before
        // GetRoom is called. The tests then fill the object it returns.
        context->roomBytes[kRoom] = ExpansionRoomMessage().Serialize();
        data = context->GetRoom(kRoom);
    }

    Ptr<CellMessage> Cell() const { return room->cells.at(kCell); }

    // An option in the record is what makes the cell count as finished, and only then does its
    // closing story play.
    void Finish() { record->options = {1}; }

    Ptr<ExpansionMessage> room;
    Ptr<UserExpansionMessage> record;
    Ptr<ExpansionRoomMessage> data;
};

TEST_F(ConversationTest, AReplayPlaysTheRecordedAnswersAndTheFirstOptionWhereNoneFits) {
    Finish();
    data->cellConversations[kCell] = {Step(kCell, "post", "hello"), Choice(kCell, "first?", 3),
                                      Choice(kCell, "second?", 2), Choice(kCell, "third?", 2, "none"),
                                      Choice(kCell, "gone?", 0)};
    // The answers are used up in order. 2 picks "C" for the first choice; 5 is out of range for
    // two options, so the second falls back to "A"; the third has no answer left and takes "A" as
    // well. Its speaker is "none", so the option itself isn't spoken and only "A!" follows. A
    // choice without options leaves nothing.
    record->dialogChoices[kCell] = {2, 5};
    EXPECT_EQ(Keys(QuestConversationViewController::CellPostConversationSteps(Cell(), true)),
              (std::vector<std::string>{"hello", "C", "C!", "A", "A!", "A!"}));
    // Played for the first time, the choices ask their questions.
    EXPECT_EQ(Keys(QuestConversationViewController::CellPostConversationSteps(Cell(), false)),
              (std::vector<std::string>{"hello", "first?", "second?", "third?", "gone?"}));
}

TEST_F(ConversationTest, AnUnfinishedCellHasNoClosingStory) {
    // The "pre" step belongs to the opening story and must stay out of the closing one even when
    // the cell is finished.
    data->cellConversations[kCell] = {Step(kCell, "post", "hello"), Step(kCell, "pre", "before")};
    EXPECT_TRUE(QuestConversationViewController::CellPostConversationSteps(Cell(), false).empty());
    Finish();
    EXPECT_EQ(Keys(QuestConversationViewController::CellPostConversationSteps(Cell(), false)),
              (std::vector<std::string>{"hello"}));
}

TEST_F(ConversationTest, AChoiceTakesOneAnswerAndInsertsItsFollowUpsOnce) {
    const auto controller = New<QuestConversationViewController>(
        std::vector{Choice(kCell, "which?", 2), Step(kCell, "post", "bye")}, Action<>(), Cell());
    // The back key answers the first option; a tap on a button afterwards must not answer again.
    controller->HandleChoiceFollowup(0);
    controller->HandleChoiceFollowup(1);
    // The follow-up goes in right after its question, ahead of the steps still to come.
    EXPECT_EQ(Keys(controller->Messages()), (std::vector<std::string>{"which?", "A!", "bye"}));
    EXPECT_EQ(record->dialogChoices[kCell], std::vector<int>{0});
    EXPECT_TRUE(controller->Messages()[1]->IsChoiceFollowup);
}

TEST_F(ConversationTest, AnOptionOutOfRangeOrWithoutFollowUpsRecordsNothing) {
    Ptr<ConversationMessage> choice = Choice(kCell, "which?", 2);
    choice->choices[1]->followup.clear();
    const auto controller = New<QuestConversationViewController>(std::vector{choice}, Action<>(), Cell());
    // -1 and 2 lie outside the two options; 1 is a real option, but its follow-ups were cleared
    // above.
    for (const int option : {-1, 2, 1}) {
        controller->HandleChoiceFollowup(option);
    }
    EXPECT_EQ(controller->Messages().size(), 1u);
    // Asks with contains, since indexing the map would itself add an empty entry.
    EXPECT_FALSE(record->dialogChoices.contains(kCell));
}

TEST_F(ConversationTest, TheRoomsBonusIsPaidOnceWhileItsEndingIsOwed) {
    data->cellConversations[kRoomCell] = {Step(kRoomCell, "post", "done"), Step(kRoomCell, "curtain", "", "none")};
    QuestConversationViewController::ShowExpansionPostConversation(kRoom, {});
    EXPECT_TRUE(Events("awardUser").empty()) << "nothing was owed";

    record->completionStoryOwed = true;
    // Called twice while the ending is still owed: the second call must find the bonus marked as
    // paid.
    QuestConversationViewController::ShowExpansionPostConversation(kRoom, {});
    QuestConversationViewController::ShowExpansionPostConversation(kRoom, {});
    EXPECT_EQ(Events("awardUser").size(), 1u);
    EXPECT_TRUE(record->completionBonusPaid);
    // The content is changed for good, as a later run of the same story sees it.
    EXPECT_EQ(data->cellConversations[kRoomCell][1]->mode, "transition_curtain");
}

} // namespace
} // namespace velmora::test
