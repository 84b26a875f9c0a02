/*
 * Feeds DecodeServerPlayer copies of a player that differ only in the piggy bank's two gem counts,
 * and checks which are accepted. A refusal shows as a null player, so one bad count turns down the
 * whole copy.
 */
#include "app/backend/ServerPlayer.h"
#include "engine/crypto/Base64.h"
#include "messages/backend/AccountReplies.h"
#include "messages/piggybank/PiggyBankMessages.h"
#include "messages/user/UserStateMessage.h"

#include <gtest/gtest.h>

#include <climits>

namespace velmora::test {
namespace {

/// The backend's copy of a level-40 player whose piggy bank holds these gems, as a sync's reply carries it.
Ptr<UserJson> ServerCopy(int gems, int allGems) {
    auto player = New<UserStateMessage>();
    player->level = 40;
    player->coins = 500;
    auto bank = New<UserPiggyBankMessage>();
    bank->piggyBankEventId = 1;
    bank->active = true;
    bank->gems = gems;
    bank->allGems = allGems;
    // Filed under key 1, the same number as the bank's event id; the test looks it up by that key.
    kSavedPiggyBanks.Of(player)[1] = bank;
    auto user = New<UserJson>();
    // The player travels as serialized bytes in Base64 text.
    user->userData = Base64::Encode(player->Serialize());
    return user;
}

TEST(PiggyBankHostileReplyTest, ACopyOfThePlayerWhoseBankHoldsGemsNoGameCouldSaveIsRefused) {
    // Some rows have an acceptable gems count and a bad allGems, such as 600 with INT_MAX, so each
    // count has to be checked by itself.
    const struct {
        const char* what;
        int gems;
        int allGems;
        bool taken;
    } kCases[] = {
        {"a bank of 420 gems", 420, 430, true},
        {"an empty bank", 0, 0, true},
        {"a bank below nothing", -600, 0, false},
        {"a bank of the most gems an integer holds", INT_MAX, INT_MAX, false},
        {"a bank offered the most gems an integer holds", 600, INT_MAX, false},
        {"a bank offered less than nothing", 0, INT_MIN, false},
    };
    for (const auto& c : kCases) {
        const Ptr<UserStateMessage> player = DecodeServerPlayer(ServerCopy(c.gems, c.allGems));
        EXPECT_EQ(player != nullptr, c.taken) << c.what;
        // Only an accepted copy can be looked into; its gems must arrive unchanged.
        if (player) {
            EXPECT_EQ(kSavedPiggyBanks.Of(player).at(1)->gems, c.gems) << c.what;
        }
    }
}

} // namespace
} // namespace velmora::test
