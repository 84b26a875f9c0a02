#include "app/backend/BackendAddress.h"
#include "backend/store/Database.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "leaderboards/backend/SocialTracker.h"
#include "lte/LTEManager.h"
#include "lte/LTEUnlockManager.h"
#include "messages/base/Json.h"
#include "messages/lte/LTEMessages.h"
#include "messages/user/SavedFields.h"
#include "pvp/match/PVPManager.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

/// Noon on the Sunday of a weekend that opens past limited-time rooms again, and noon on the following Thursday, the
/// second day of a tournament, in a week of the matches, a season of the pass and a limited-time room.
constexpr int64_t kUnlockWeekend = 1'798'372'800;
constexpr int64_t kTournamentDay = 1'798'718'400;

constexpr int kWeekendPlayer = 40;
constexpr int kVeteran = 250;

/// A player of the game's own backend, who takes part in the weekend below the matches' level and comes back a
/// veteran who learnt every feature that these days run.
class PlayerSnapshotTest : public GameFixture {
protected:
    void SetUp() override { Launch(At(kUnlockWeekend)); }

    static LaunchOptions At(int64_t now) {
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        options.now = now;
        return options;
    }

    void Veteran() {
        SetSavedLevel(kVeteran);
        CompleteVeteransIntroductions();
    }

    /// The names of the rows that the backend holds of the player, as the last login or sync sent them.
    static std::vector<std::string> StoredRows() {
        backend::Database database(DefaultOptions().dataFolder / BackendAddress::kBuiltInFile);
        backend::Rows stored = database.Query("SELECT entries FROM analytics_latest");
        std::vector<std::string> names;
        while (stored.Next()) {
            const Json entries = Json::Parse(stored.Text(0));
            for (const Json& row : entries.Elements()) {
                names.push_back(row["k1"].To<std::string>());
            }
        }
        return names;
    }
};

TEST_F(PlayerSnapshotTest, AVeteranWhoHoldsEveryFeatureSendsEachFeaturesRowAndTheirMatchesInTheSocialData) {
    SetSavedLevel(kWeekendPlayer);
    UserTutorials().Complete(Tutorials::LTEEnterEpisode);
    // The home makes the player's record of the weekend as it opens its popups.
    driver.WaitUntil([] { return LTEUnlockManager::UserEvent() != nullptr; }, "the weekend");
    ASSERT_TRUE(kSavedUnlockLTE.Of(Saved())) << "the weekend's record, which the player keeps after it";

    Launch(At(kTournamentDay));
    Veteran();
    driver.WaitUntil([] { return PVPManager::Instance().ScheduledExpansion() != nullptr; }, "the day's match room");
    // As the room's start popup does.
    driver.WaitUntil([] { return LTEManager::Instance().StartNextLTERoom() != nullptr; }, "the limited-time room");
    driver.Run("pass start");
    driver.Run("match request");
    driver.Run("match wait");
    driver.Run("vip 5");
    driver.Run("piggy 120");
    driver.Run("sync");

    const std::vector<std::string> rows = StoredRows();
    for (const char* feature : {"lte", "lte_unlock", "piggy", "seasonPass", "vip", "pvp", "gdt"}) {
        EXPECT_THAT(rows, testing::Contains(feature)) << "the " << feature << " row";
    }
    const Json social = Json::Parse(SocialTracker::Instance().EncodeSocialData());
    ASSERT_TRUE(PVPManager::Instance().CurrentMatch());
    EXPECT_EQ(social["pvp"]["match"]["id"].To<int>(), PVPManager::Instance().CurrentMatch()->matchId);
    EXPECT_TRUE(social["profile"].IsObject());
}

TEST_F(PlayerSnapshotTest, APlayerBelowTheFeaturesSendsNoneOfTheirRowsNorMatches) {
    SetSavedLevel(20);
    driver.Run("sync");
    const std::vector<std::string> rows = StoredRows();
    ASSERT_THAT(rows, testing::Contains("user")) << "the snapshot came";
    for (const char* feature : {"lte", "lte_unlock", "piggy", "seasonPass", "vip", "pvp", "gdt"}) {
        EXPECT_THAT(rows, testing::Not(testing::Contains(feature))) << "the " << feature << " row";
    }
    const Json social = Json::Parse(SocialTracker::Instance().EncodeSocialData());
    EXPECT_FALSE(social.Contains("pvp"));
    EXPECT_FALSE(social.Contains("gdt"));
}

} // namespace
} // namespace velmora::test
