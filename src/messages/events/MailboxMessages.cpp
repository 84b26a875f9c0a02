/*
 * Gives the mailbox and welcome video messages the field numbers that identify their members in
 * encoded data, whatever the members are called.
 */
#include "messages/events/MailboxMessages.h"

#include "messages/base/Fields.h"

namespace velmora {

RECORD_FIELDS(MailboxMessage) {
    PROTO(1, messageId);
    PROTO(2, messageBody);
    PROTO(3, messageBodyLocKey);
    PROTO(4, messageHeader);
    PROTO(5, messageHeaderLocKey);
    PROTO(6, rewardItems);
}

RECORD_FIELDS(WelcomeVideoMessage) {
    PROTO(1, active);
    PROTO(2, videoUrl);
    PROTO(3, dmVideoUrl);
}

} // namespace velmora
