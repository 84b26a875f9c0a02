/*
 * Picks the next unseen message from the user configuration, shows it as a dialog and pays its
 * rewards once the player confirms. The home popup entry starts this through ShowPopupIfNeeded,
 * which gathers any messages to be paid along with the first and hands them to Confirm by way of
 * the dialog's callback. Confirm awards everything in one go and then marks each message as
 * viewed. The viewed ids in the user's state are what keeps a message from being shown again.
 */
#include "events/mailbox/MailboxManager.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "engine/core/Strings.h"
#include "hud/HomePopups.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/events/MailboxMessages.h"
#include "messages/events/RewardMessages.h"
#include "messages/user/UserStateMessage.h"
#include "rewards/EventRewardView.h"
#include "rewards/Rewards.h"
#include "ui/dialogs/MessageViewController.h"

namespace velmora {

namespace {

Global<MailboxManager> instance;

// The static empty list gives the reference something lasting to point to while there is no state
// or no user configuration.
const std::vector<Ptr<MailboxMessage>>& Messages() {
    static const std::vector<Ptr<MailboxMessage>> none;
    const Ptr<AppStateMessage> state = App::State();
    return state && state->userConfig ? state->userConfig->mailboxMessages : none;
}

bool ShowMessage() {
    return MailboxManager::Instance().ShowPopupIfNeeded();
}

} // namespace

MailboxManager& MailboxManager::Instance() {
    return *instance;
}

// Without a user, every message counts as unseen.
bool MailboxManager::IsSeen(const MailboxMessage& message) {
    const Ptr<UserStateMessage> user = App::User().User();
    return user && std::ranges::count(user->viewedMessageIds, message.messageId) > 0;
}

std::string MailboxManager::Header(const MailboxMessage& message) {
    return Locate<LocalizationManager>().GetStringWithBackup(message.messageHeaderLocKey, message.messageHeader, false);
}

std::string MailboxManager::Body(const MailboxMessage& message) {
    return Locate<LocalizationManager>().GetStringWithBackup(message.messageBodyLocKey, message.messageBody, false);
}

// A message with nothing to say is passed over rather than returned, so that it holds back none of those after it.
Ptr<MailboxMessage> MailboxManager::GetNextMessage() const {
    for (const Ptr<MailboxMessage>& message : Messages()) {
        if (message && !IsSeen(*message) && !Header(*message).empty() && !Body(*message).empty()) {
            return message;
        }
    }
    return nullptr;
}

bool MailboxManager::ShowPopupIfNeeded() {
    const Ptr<MailboxMessage> message = GetNextMessage();
    if (!message) {
        return false;
    }
    // Stays empty unless the first message has rewards and its header key is listed in
    // combineRewardsForHeaderTypes. With three unseen messages of such a key, the first is shown
    // and the other two are collected here.
    std::vector<Ptr<MailboxMessage>> combined;
    const std::string& key = message->messageHeaderLocKey;
    if (!key.empty() && !message->rewardItems.empty() && std::ranges::count(combineRewardsForHeaderTypes, key) > 0) {
        for (const Ptr<MailboxMessage>& other : Messages()) {
            // Texts are not checked for these, as only the first message's are shown. One without
            // rewards is collected too, and is marked as viewed with the rest.
            if (other && other != message && other->messageHeaderLocKey == key && !IsSeen(*other)) {
                combined.push_back(other);
            }
        }
    }
    // The callback runs after this method has returned, so it holds its own copies of the
    // pointers. Nothing is marked as viewed until then: a message that is not confirmed comes up
    // again.
    MessageViewController::Present(MessageOptions{
        .header = Header(*message),
        .message = Body(*message),
        .confirmPositive = [this, message, combined] { Confirm(message, combined); },
        .showCloseButton = false,
        .autoAssignAndroidBackButton = true,
    });
    return true;
}

void MailboxManager::Confirm(const Ptr<MailboxMessage>& message, const std::vector<Ptr<MailboxMessage>>& combined) {
    if (!message->rewardItems.empty()) {
        auto items = New<RewardList>();
        // The ids of the paid messages end up in the award's source: 12 and 15 give
        // "mailbox12,15".
        std::vector<std::string> ids{Concat(message->messageId)};
        for (const Ptr<RewardItemMessage>& item : message->rewardItems) {
            // Cloned so that the list given to the dialog and to the award shares no items with
            // the configuration.
            items->push_back(item->DeepClone<RewardItemMessage>());
        }
        for (const Ptr<MailboxMessage>& other : combined) {
            if (other->rewardItems.empty()) {
                continue;
            }
            ids.push_back(Concat(other->messageId));
            for (const Ptr<RewardItemMessage>& item : other->rewardItems) {
                items->push_back(item->DeepClone<RewardItemMessage>());
            }
        }
        // One list serves both calls, so the dialog shows just what is awarded.
        EventRewardView::PresentGiftDialog(EventRewardBoxType::None, items);
        AwardUser(*items, "mailbox" + Join(ids, ","), true);
    }
    // Done for messages without rewards as well, otherwise a plain text would return each time.
    MarkMessageAsViewed(*message);
    for (const Ptr<MailboxMessage>& other : combined) {
        MarkMessageAsViewed(*other);
    }
}

// Records the id, asks for a save and reports the message. Without a user it does none of these.
// Combined messages are reported one by one, each with its own rewards.
void MailboxManager::MarkMessageAsViewed(const MailboxMessage& message) {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!user) {
        return;
    }
    user->viewedMessageIds.push_back(message.messageId);
    ++user->revision;
    App::User().SaveSoon();
    // Quantities are summed by kind for the report: two gem items of 5 and 10 give 15 gems. Kinds
    // without a case of their own are added up in `others`.
    int gems = 0;
    int coins = 0;
    int tickets = 0;
    int pvpPoints = 0;
    int vipTickets = 0;
    int others = 0;
    for (const Ptr<RewardItemMessage>& item : message.rewardItems) {
        const int quantity = Quantity(*item);
        switch (item->id) {
        case RewardItemMessage::GemItemId: gems += quantity; break;
        case RewardItemMessage::CoinItemId: coins += quantity; break;
        case RewardItemMessage::TicketItemId: tickets += quantity; break;
        case RewardItemMessage::PVPPointsItemId: pvpPoints += quantity; break;
        case RewardItemMessage::VIPTicketItemId: vipTickets += quantity; break;
        default: others += quantity; break;
        }
    }
    // The values are told apart by position, and `others` stands before the PVP points and VIP
    // tickets, unlike the order of the counters above.
    Locate<Tracker>().AddClientEvent("mailboxViewed", AppConfig::VERSION(), PlayerLevel(),
                                     UserRooms().ActiveExpansionID(), message.messageId, gems, coins, tickets, others,
                                     pvpPoints, vipTickets);
}

CONTRIBUTE(HomePopups, 1400, "mailbox", {.stage = HomePopups::Stage::High, .show = &ShowMessage});

} // namespace velmora
