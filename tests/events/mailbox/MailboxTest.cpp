/*
 * Follows backend messages from the player's configuration through the popup to the wallet, the
 * saved list of viewed ids and the analytics. Send queues a message and ReadNext shows and
 * confirms the next popup, which may cover several messages at once. Messages that share the daily
 * gem header are paid in one go but reported one by one, while another header gets a popup of its
 * own. Granted and Viewed read the same recorded events, filtered by category.
 */
#include "events/mailbox/MailboxManager.h"

#include "config/player/PlayerWallet.h"
#include "messages/app/ClientEvent.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/events/MailboxMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/user/UserStateMessage.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

// The header key that makes messages combine; the comparison is with the key, not with the visible
// header text.
constexpr const char* kCombinedHeader = "GDT_DAILY_GEM_REWARDS:HEADER";

/// The game at home with the messages that the backend sends.
class Mailbox : public GameFixture {
protected:
    // The defaults supply a header and a body, so a message has text unless a test passes empty
    // strings. Messages queue up in the order of the calls.
    Ptr<MailboxMessage> Send(int id, std::string headerKey, std::vector<std::pair<int, int>> rewards = {},
                             std::string header = "A note", std::string body = "Thank you for playing!") {
        auto message = New<MailboxMessage>();
        message->messageId = id;
        message->messageHeaderLocKey = std::move(headerKey);
        message->messageHeader = std::move(header);
        message->messageBody = std::move(body);
        for (const auto& [item, quantity] : rewards) {
            message->rewardItems.push_back(New<RewardItemMessage>(item, quantity));
        }
        // The configuration may not exist yet, and it is created just once so that earlier
        // messages stay in the list.
        if (!App::State()->userConfig) {
            App::State()->userConfig = New<UserConfigMessage>();
        }
        App::State()->userConfig->mailboxMessages.push_back(message);
        return message;
    }

    /// Shows the next message and confirms it; false when there was none to show.
    bool ReadNext() {
        if (!MailboxManager::Instance().ShowPopupIfNeeded()) {
            return false;
        }
        // The button appears some time after the popup was requested, so the tap has to wait for
        // it; the second that follows gives the confirmation time to take effect.
        driver.WaitUntil([] { return Driver::Find("Positive") != nullptr; }, "the message");
        driver.Tap("Positive");
        driver.Advance(1);
        return true;
    }

    static std::vector<std::string> Granted() {
        std::vector<std::string> granted;
        for (const Ptr<ClientEvent>& event : App::State()->events) {
            if (event->category == "awardUser") {
                granted.push_back(event->data["d2"]);
            }
        }
        return granted;
    }

    // Writes each report as id:gems/coins, so message 3 with 7 gems reads 3:7/0.
    static std::vector<std::string> Viewed() {
        std::vector<std::string> viewed;
        for (const Ptr<ClientEvent>& event : App::State()->events) {
            if (event->category == "mailboxViewed") {
                viewed.push_back(Concat(event->data["d4"], ":", event->data["d5"], "/", event->data["d6"]));
            }
        }
        return viewed;
    }
};

TEST_F(Mailbox, MessagesOfTheDailyGemHeaderArePaidTogetherAndEachIsReported) {
    Send(1, kCombinedHeader, {{1300, 5}});
    Send(2, "OTHER:HEADER", {{1301, 100}});
    Send(3, kCombinedHeader, {{1300, 7}});
    Send(4, kCombinedHeader, {{1301, 50}});
    // Balances are noted beforehand, since the wallet need not start at zero and the checks are on
    // differences.
    const int gems = UserWallet().Gems();
    const int coins = UserWallet().Coins();
    ASSERT_TRUE(ReadNext());
    // Messages 1, 3 and 4 share the header although 2 lies between them: 5 + 7 = 12 gems and 50
    // coins.
    EXPECT_EQ(UserWallet().Gems() - gems, 12);
    EXPECT_EQ(UserWallet().Coins() - coins, 50);
    EXPECT_THAT(Saved().viewedMessageIds, testing::ElementsAre(1, 3, 4));
    EXPECT_THAT(Viewed(), testing::ElementsAre("1:5/0", "3:7/0", "4:0/50"));
    // One grant covers the three and names their ids in order, in contrast to the three separate
    // view reports.
    EXPECT_THAT(Granted(), testing::ElementsAre("mailbox1,3,4"));

    ASSERT_TRUE(ReadNext());
    // The difference is still measured from the start: 50 coins from the first popup and 100 from
    // message 2.
    EXPECT_EQ(UserWallet().Coins() - coins, 150) << "another header is paid alone";
    EXPECT_FALSE(ReadNext());
}

// Message 1 comes first but has neither header nor body. It is neither marked as viewed nor
// reported, and it does not make the last ReadNext find something to show.
TEST_F(Mailbox, AMessageWithoutTextIsPassedOverAndHoldsBackNoOther) {
    Send(1, "", {}, "", "");
    Send(2, "", {});
    ASSERT_TRUE(ReadNext());
    EXPECT_THAT(Saved().viewedMessageIds, testing::ElementsAre(2));
    EXPECT_THAT(Viewed(), testing::ElementsAre("2:0/0"));
    EXPECT_FALSE(ReadNext());
}

} // namespace
} // namespace velmora::test
