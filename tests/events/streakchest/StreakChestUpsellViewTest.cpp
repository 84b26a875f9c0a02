/*
 * Puts the streak chest's part of the lose warning into a bare slot and checks which loss marks it
 * lights. The view is given the event alone, so the losses reach it through the record stored on
 * the user, tied to the event by its id.
 */
#include "events/streakchest/StreakChestUpsellView.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/canvas/RectTransform.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "messages/events/StreakChestMessages.h"
#include "messages/user/UserStateMessage.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using StreakChestUpsellViewTest = GameFixture;

/// The numbers of the lose warning's loss marks that stand lit, from 1.
std::vector<int> LitLosses(const Ref<GameObject>& warning) {
    // A mark that isn't found is passed over like an unlit one, so a missing mark shows up as a
    // gap in the list.
    std::vector<int> lit;
    for (int loss = 1; loss <= 10; ++loss) {
        const Ref<GameObject> mark = FindRecursively(warning, Concat("Loss", loss));
        const Ref<GameObject> counted = mark ? FindRecursively(mark, "Counted") : nullptr;
        if (counted && counted->ActiveSelf()) {
            lit.push_back(loss);
        }
    }
    return lit;
}

// The warning read "3/10" under a row that lit the third loss alone, as if the first two had never counted.
TEST_F(StreakChestUpsellViewTest, TheLoseWarningLightsEveryLossCountedSoFar) {
    const auto chest = New<StreakChestEventMessage>();
    chest->id = 5;
    chest->maxLosses = 10;
    const auto record = New<UserStreakChestMessage>();
    record->streakChestEventId = chest->id;
    App::User().User()->streakChest = record;
    const Ref<GameObject> slot = GameObject::Create<RectTransform>("Slot");
    const Ref<GameObject> warning = MultiWarningUpsellWarningViewUtil::AddWarning(slot, "StreakChest");
    ASSERT_TRUE(warning);
    const Ref<StreakChestUpsellView> view = warning->GetComponentInChildren<StreakChestUpsellView>(true);
    ASSERT_TRUE(view);
    // The cases take the first loss, one partway and the tenth, which equals maxLosses and must
    // light the whole row.
    const std::pair<int, std::vector<int>> cases[] = {{1, {1}}, {3, {1, 2, 3}}, {10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}}};
    for (const auto& [losses, lit] : cases) {
        SCOPED_TRACE(losses);
        record->streakLosses = losses;
        // The view is configured again after each change of the record, on the same warning. Each
        // pass therefore also has to build on the marks the last one left lit.
        view->Config(chest);
        EXPECT_EQ(LitLosses(warning), lit);
    }
    // The warning hangs under the slot and goes with it.
    DestroyImmediate(slot);
}

} // namespace
} // namespace velmora::test
