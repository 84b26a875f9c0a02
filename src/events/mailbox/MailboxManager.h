#pragma once

#include "engine/core/Ptr.h"

#include <string>
#include <vector>

namespace velmora {

class MailboxMessage;

/// Shows the backend's messages to the player, one a time and each once, and pays their rewards when confirmed.
/// The messages of a few headers are paid together, in one gift dialog.
class MailboxManager {
public:
    static MailboxManager& Instance();

    /// The first message of the user configuration that the player has not seen and that has texts to show.
    Ptr<MailboxMessage> GetNextMessage() const;
    /// True when a message dialog was queued.
    bool ShowPopupIfNeeded();
    void MarkMessageAsViewed(const MailboxMessage& message);

    std::vector<std::string> combineRewardsForHeaderTypes{"GDT_DAILY_GEM_REWARDS:HEADER"};

private:
    static bool IsSeen(const MailboxMessage& message);
    static std::string Header(const MailboxMessage& message);
    static std::string Body(const MailboxMessage& message);
    void Confirm(const Ptr<MailboxMessage>& message, const std::vector<Ptr<MailboxMessage>>& combined);
};

} // namespace velmora
