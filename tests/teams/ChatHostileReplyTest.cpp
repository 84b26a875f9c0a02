/*
 * Feeds malformed, oversized and contradictory backend replies to the chat and presence listeners
 * and checks what survives. A JSON body is parsed into a reply, its entries go through
 * PatchMessages or UpdateStatus, and the test reads back the listed ids or the online count. The
 * listeners are singletons, so what one call leaves in them is still there for the next call in
 * the same test.
 */
#include "messages/app/SocketMessages.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/ChatReplies.h"
#include "support/BackendReplies.h"
#include "support/PlayerFixture.h"
#include "teams/chat/ChatEntries.h"
#include "teams/chat/ChatListener.h"

namespace velmora::test {
namespace {

/// A list of `count` entries or statuses made by `row` from their number, counted from 1, as JSON.
std::string Rows(int count, std::string (*row)(int)) {
    // The closing bracket comes with the last row, so count must be at least 1. Rows(2, row) gives
    // "[", row 1, ",", row 2, "]".
    std::string rows = "[";
    for (int i = 1; i <= count; ++i) {
        rows += row(i);
        rows += i < count ? "," : "]";
    }
    return rows;
}

/// The room of a team whose backend answers the chat's fetch and pushes with whatever it likes.
class ChatHostileReplyTest : public PlayerFixture {
protected:
    static ChatListener& Chat() { return ChatListener::Instance(); }

    /// Takes the room's entries from the body, as a fetch of the room takes them.
    static void Fetched(std::string_view body) {
        // The reply is used without a null check, so this relies on ReplyFromBody giving an object
        // even for a body such as "<html>".
        const auto reply = ReplyFromBody<ChatMessagesResponseJson>(body);
        Chat().PatchMessages(reply->messages);
    }

    static std::vector<int> Shown() {
        std::vector<int> ids;
        for (const Ptr<ChatMessage>& message : Chat().Messages()) {
            if (!Hidden(*message)) {
                ids.push_back(message->id);
            }
        }
        return ids;
    }
};

TEST_F(ChatHostileReplyTest, ARoomThatTheBackendGarblesListsOnlyItsReadableEntriesOnce) {
    const BodyCase<std::vector<int>> kCases[] = {
        {"two texts",
         R"({"success":true,"messages":[{"id":1,"type":1,"userID":5,"text":"hi"},{"id":2,"type":1}]})",
         {1, 2}},
        {"entries that are none or no entries",
         R"({"success":true,"messages":[null,7,"hi",[1],{"id":3,"type":1,"userID":5}]})",
         {3}},
        {"an entry listed thrice",
         R"({"success":true,"messages":[{"id":4,"type":1},{"id":4,"type":1},{"id":4}]})",
         {4}},
        {"messages that are no list", R"({"success":true,"messages":{"id":5,"type":1}})", {}},
        {"cut short", R"({"success":true,"messages":[{"id":6,"type":1)", {}},
        {"no JSON", "<html>", {}},
        {"a join and a leave at the ends of time",
         R"({"success":true,"messages":[{"id":7,"type":4,"userID":9,"time":-2147483648},)"
         R"({"id":8,"type":3,"userID":9,"time":2147483647}]})",
         {7, 8}},
    };
    for (const auto& c : kCases) {
        // Restarting empties the room between cases; otherwise the ids of one case would still be
        // listed in the next.
        RestartWith(DefaultOptions());
        Fetched(c.body);
        EXPECT_EQ(Shown(), c.expected) << c.what;
    }
}

TEST_F(ChatHostileReplyTest, AnEntrysNamesAndTextShowWithoutControlsAndWithinTheirLength) {
    Fetched(Concat(R"({"success":true,"messages":[{"id":1,"type":1,"userID":5,"userName":"Ann\u001b[31m\u0000",)",
                   R"("actionUserName":")", std::string(10'000, 'B'), R"(","text":"hi\r\nthere\u0007)",
                   std::string(10'000, 'x'), R"("}]})"));
    ASSERT_EQ(Chat().Messages().size(), 1u);
    const ChatMessage& entry = *Chat().Messages()[0];
    // Only the escape and null characters go. The printable rest of the colour sequence, "[31m",
    // stays as plain text.
    EXPECT_EQ(entry.userName, "Ann[31m");
    EXPECT_EQ(entry.actionUserName, std::string(30, 'B'));
    // The carriage return and the bell are dropped but the line feed stays. "hi\nthere" is 8 units
    // long, which leaves kShownTextUnits - 8 for the x's.
    EXPECT_EQ(entry.text, "hi\nthere" + std::string(ChatListener::kShownTextUnits - 8, 'x'));
}

TEST_F(ChatHostileReplyTest, AFloodOfEntriesKeepsTheNewestOfTheRoomAndReadsInAMoment) {
    Fetched(Concat(R"({"success":true,"messages":)",
                   Rows(1'000'000, [](int i) { return Concat(R"({"id":)", i, R"(,"type":1,"userID":5})"); }), "}"));
    ASSERT_EQ(std::ssize(Chat().Messages()), ChatListener::kMaxMessages);
    // The ids run from 1 to 1,000,000 and the oldest are dropped, so the first one kept is the
    // limit less one below the last.
    EXPECT_EQ(Chat().Messages().front()->id, 1'000'000 - ChatListener::kMaxMessages + 1);
    EXPECT_EQ(Chat().Messages().back()->id, 1'000'000);

    // Pushed joins and leaves of one member each hide what lies between them, the flood of them included.
    auto push = New<SocketMessage>();
    // Twice the limit pushes out what the fetch left. Even steps join and odd ones leave, a second
    // apart, so each pair lies well within the time that hides a short stay.
    for (int i = 0; i < 2 * ChatListener::kMaxMessages; ++i) {
        auto entry = New<ChatMessage>();
        entry->id = 2'000'000 + i;
        entry->type = i % 2 == 0 ? ChatMessageType::JoinedTeam : ChatMessageType::LeftTeam;
        entry->userID = 6;
        entry->time = 1000 + i;
        push->chat.push_back(entry);
    }
    Chat().PatchMessages(push->chat);
    EXPECT_EQ(std::ssize(Chat().Messages()), ChatListener::kMaxMessages);
    EXPECT_TRUE(Shown().empty()) << "a member who came and went at once leaves no trace";
}

TEST_F(ChatHostileReplyTest, AFloodOfTeammatesStatusesCountsEachMemberOnce) {
    auto& presence = PresenceListener::Instance();
    const auto statuses = [](std::string_view body) {
        return ReplyFromBody<PresenceResponseJson>(Concat(R"({"success":true,"userStatus":)", body, "}"))->userStatus;
    };
    // The numbers 1 to 1,000,000 modulo 500,000 name each id from 0 to 499,999 exactly twice,
    // hence 500,000 members and not a million.
    auto flood =
        statuses(Rows(1'000'000, [](int i) { return Concat(R"({"userID":)", i % 500'000, R"(,"online":1})"); }));
    presence.UpdateStatus(&flood, true);
    EXPECT_EQ(presence.OnlineCount(), 500'000);

    auto garbled =
        statuses(R"([null,{"userID":3,"online":-1},{"userID":4,"online":"yes"},"x",{"userID":5,"online":1}])");
    // Only member 5 counts: -1 and "yes" do not pass as online, and null and "x" are no statuses.
    // The fall from 500,000 to 1 shows that this call replaces the earlier statuses instead of
    // adding to them.
    presence.UpdateStatus(&garbled, true);
    EXPECT_EQ(presence.OnlineCount(), 1);
}

} // namespace
} // namespace velmora::test
