#include "messages/user/SavedFields.h"
#include "messages/teams/ChatMessages.h"
#include "support/SaveAccess.h"

#include <gtest/gtest.h>

// This file names the save only forward, as a feature's folder does: what it reads, it reads through the save's
// contributions alone.
namespace velmora::test {

TEST(SavedFields, AFieldWrittenThroughTheSavesHandleReadsBackThroughAReferenceToIt) {
    const Ptr<UserStateMessage> save = NewSave();
    const Ptr<UserStateMessage> other = NewSave();
    kSavedLastChatRoomID.Of(save) = 7;
    kSavedLastChatMessageID.Of(*save) = 9;

    const UserStateMessage& held = *save;
    EXPECT_EQ(kSavedLastChatRoomID.Of(held), 7);
    EXPECT_EQ(kSavedLastChatMessageID.Of(save), 9);
    EXPECT_EQ(kSavedLastChatRoomID.Of(*other), 0) << "another save keeps its own";
}

} // namespace velmora::test
