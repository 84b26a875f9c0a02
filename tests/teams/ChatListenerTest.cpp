/*
 * Checks how the chat listener merges pushed entries and which of them it hides. Tests build
 * entries by hand, pass them to PatchMessages and compare the ids that Hidden lets through; a few
 * call the entry predicates directly, without the listener. Hiding depends on the entries around a
 * message and on who is playing, so the order, times and user numbers of the entries matter.
 */
#include "teams/chat/ChatListener.h"
#include "messages/teams/ChatMessages.h"
#include "support/PlayerFixture.h"
#include "teams/chat/ChatEntries.h"

namespace velmora::test {
namespace {

// The player's number, as the entries carry it. SetUp stores the same number in the state with a
// "u" before it, and the two must agree for a join to count as the player's own.
constexpr int kMe = 77;

class ChatListenerTest : public PlayerFixture {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        state->userID = Concat("u", kMe);
    }

    static Ptr<ChatMessage> Entry(int id, ChatMessageType type, int user, int time, std::string text = "") {
        auto message = New<ChatMessage>();
        message->id = id;
        message->type = type;
        message->userID = user;
        message->time = time;
        message->text = std::move(text);
        return message;
    }

    static std::vector<int> Shown() {
        // Collects ids in the listener's order, so the expected lists check the order as well as
        // what is hidden.
        std::vector<int> ids;
        for (const Ptr<ChatMessage>& message : ChatListener::Instance().Messages()) {
            if (!Hidden(*message)) {
                ids.push_back(message->id);
            }
        }
        return ids;
    }
};

TEST_F(ChatListenerTest, AMemberWhoLeavesWithinFiveMinutesOfJoiningLeavesNoTrace) {
    ChatListener& chat = ChatListener::Instance();
    // Member 9 stays 299 seconds, from 1000 to 1299, just under five minutes. The join, the leave
    // and their own "hi!" vanish, while member 5's answer in between stays.
    chat.PatchMessages({Entry(1, ChatMessageType::TextMessage, 5, 100), Entry(2, ChatMessageType::JoinedTeam, 9, 1000),
                        Entry(3, ChatMessageType::TextMessage, 9, 1010, "hi!"),
                        Entry(4, ChatMessageType::TextMessage, 5, 1020, "welcome"),
                        Entry(5, ChatMessageType::LeftTeam, 9, 1299)});
    EXPECT_EQ(Shown(), (std::vector<int>{1, 4}));

    // Member 8 goes after exactly 300 seconds, and by removal, so both entries stay. The earlier
    // two remain because PatchMessages adds to the list.
    chat.PatchMessages(
        {Entry(6, ChatMessageType::JoinedTeam, 8, 2000), Entry(7, ChatMessageType::RemovedMember, 8, 2300)});
    EXPECT_EQ(Shown(), (std::vector<int>{1, 4, 6, 7}));
}

TEST_F(ChatListenerTest, AnEntryPushedTwiceIsKeptOnceButItsGiftIsRefreshed) {
    ChatListener& chat = ChatListener::Instance();
    auto gift = Entry(1, ChatMessageType::SeasonPassGift, 5, 500);
    gift->seasonPassGift = New<ChatSeasonPassGiftMessage>();
    gift->seasonPassGift->seasonID = 50;
    EXPECT_TRUE(chat.PatchMessages({gift}));
    // The result tells whether anything changed: an equal copy under a known id gives false.
    // Cloning makes it a separate object, so equality has to be found by content.
    EXPECT_FALSE(chat.PatchMessages({gift->DeepClone<ChatMessage>()}));

    // The change is made on a clone, since raising the count on the first object could alter the
    // listed entry itself and leave nothing to detect.
    auto claimed = gift->DeepClone<ChatMessage>();
    claimed->seasonPassGift->claimCount = 3;
    EXPECT_TRUE(chat.PatchMessages({claimed}));
    ASSERT_EQ(chat.Messages().size(), 1u);
    EXPECT_EQ(chat.Messages()[0]->seasonPassGift->claimCount, 3);
}

TEST_F(ChatListenerTest, GiftsSharedBeforeThePlayersLatestJoinAreHidden) {
    // The player's own join at 200 is the border: the gift of 100 is hidden and that of 300 is
    // shown. Neither carries a gift object, so the times alone make the difference.
    ChatListener::Instance().PatchMessages({Entry(1, ChatMessageType::SeasonPassGift, 5, 100),
                                            Entry(2, ChatMessageType::JoinedTeam, kMe, 200),
                                            Entry(3, ChatMessageType::SeasonPassGift, 5, 300)});
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3}));
}

TEST_F(ChatListenerTest, OnlyKindsTheChatKnowsAreListed) {
    // Raw numbers are cast to the enum because a backend may send kinds that the enum does not
    // name; those must be turned down as well.
    const std::pair<int, bool> kinds[] = {{1, true},   {2, false},   {3, true},  {6, true},
                                          {11, false}, {101, false}, {57, false}};
    for (const auto& [type, listed] : kinds) {
        EXPECT_EQ(IsSupported(*Entry(1, static_cast<ChatMessageType>(type), 5, 0)), listed) << type;
    }
    auto old = Entry(1, ChatMessageType::SeasonPassGift, 5, 0);
    old->seasonPassGift = New<ChatSeasonPassGiftMessage>();
    old->seasonPassGift->seasonID = 47;
    EXPECT_FALSE(CanShowSeasonPassGift(*old));
    // A negative season passes although 47 is turned down, so the check is not a plain lower bound
    // on the season.
    old->seasonPassGift->seasonID = -1;
    EXPECT_TRUE(CanShowSeasonPassGift(*old));
}

TEST_F(ChatListenerTest, ABadWordCountsEvenWhenHiddenBehindAccentsSpacesAndDigits) {
    // Matching has to see through dots, spaces and a digit set between the letters. The first and
    // last texts guard against the opposite mistake, with harmless words, markup and an emoji.
    const std::pair<std::string, bool> texts[] = {{"lovely garden", false},
                                                  {"what the s.h.1.i.t", true},
                                                  {"Ç'est de la m e r d e", true},
                                                  {"<b>bold</b> 🌸", false}};
    for (const auto& [text, bad] : texts) {
        auto message = Entry(1, ChatMessageType::TextMessage, 5, 0, text);
        EXPECT_EQ(ContainsBadWord(*message), bad) << text;
    }
}

} // namespace
} // namespace velmora::test
