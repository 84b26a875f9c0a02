/*
 * Checks that the workshop's finished room gives its piece of furniture exactly once, by whichever
 * way the award comes. One way is the RoomCompleted event, the other the login step registered as
 * "diy awards", which makes up for a game that was killed between saving the room and giving the
 * piece. Both write to the saved list that Owned() reads.
 */
#include "app/control/AppSteps.h"
#include "config/player/PlayerEvents.h"
#include "core/collections/Contributions.h"
#include "lte/LTEFixture.h"
#include "lte/diy/DIYManager.h"
#include "messages/content/DIYMessages.h"
#include "messages/user/UserStateMessage.h"

namespace velmora::test {
namespace {

/// The workshop's first event running, with its sofa in the catalogue, and the player in its room.
class DIYAwardTest : public LTEFixture {
protected:
    void SetUp() override {
        LTEFixture::SetUp();
        AddEvent(2, 2001, "LD:2027-03-01", 7);
        auto sofa = context->diyItems[2001] = New<DIYItemMessage>();
        sofa->id = 2001;
        sofa->expansionId = 2001;
        // Must come after the event has been added, since this is what makes it the player's
        // running one.
        ASSERT_TRUE(Manager().StartNextDIY());
        Hold(2001, true)->options = {1};
    }

    std::vector<int64_t> Owned() const {
        std::vector<int64_t> ids;
        for (const Ptr<UserDIYItemMessage>& owned : kSavedDIYItems.Of(saved)) {
            ids.push_back(owned->diyItemId);
        }
        return ids;
    }
};

TEST_F(DIYAwardTest, TheWorkshopsFinishedRoomGivesItsSofaOnce) {
    Raise(RoomCompleted{2001});
    // Raised a second time on purpose: a repeated event must not add a second sofa.
    Raise(RoomCompleted{2001});
    EXPECT_EQ(Owned(), (std::vector<int64_t>{2001}));
    EXPECT_EQ(kSavedDIYItems.Of(saved)[0]->diyId, 2);
    Raise(RoomCompleted{1001});
    EXPECT_EQ(Owned().size(), 1u) << "a room of another kind gives no furniture";
}

TEST_F(DIYAwardTest, ARoomSavedAsFinishedBeforeAKillGivesItsSofaAtTheNextLogin) {
    const auto* steps = Contributions<AppSteps>::Find("diy awards");
    // The step's callback may be unset, so it is checked before it is called.
    ASSERT_TRUE(steps && steps->loggedIn);
    steps->loggedIn();
    steps->loggedIn();
    EXPECT_EQ(Owned(), (std::vector<int64_t>{2001}));

    kSavedDIYItems.Of(saved).clear();
    // With the list emptied, another login would give the sofa again. Marking the room unfinished
    // shows that the step goes by the saved completion.
    saved->expansions.at(2001)->completedAllCells = false;
    steps->loggedIn();
    EXPECT_TRUE(Owned().empty()) << "an unfinished room gives nothing";
}

} // namespace
} // namespace velmora::test
