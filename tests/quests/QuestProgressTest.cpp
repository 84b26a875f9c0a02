/*
 * Drives the quest progress handlers directly, without a running game, on records pushed into the
 * saved active list. An event enters through UpdateQuestProgress, or through BoardProgress as the
 * board reports it, and reaches the quests' wrappers, which change the records that the tests
 * hold. The tests cover counting, the best result within one level, the roll-back on an early
 * exit, and toast requests. Those requests gather in one shared list, which has to be empty when a
 * test begins.
 */
#include "messages/app/AppStateMessage.h"
#include "messages/quests/QuestMessages.h"
#include "messages/user/UserStateMessage.h"
#include "puzzle/control/BoardProgress.h"
#include "quests/PlayerQuests.h"
#include "quests/QuestQueries.h"
#include "quests/QuestWrapper.h"
#include "quests/UpdateQuestProgress.h"
#include "support/PlayerFixture.h"

namespace velmora::test {
namespace {

using Quest = UserQuestProgressMessage;

class QuestProgressTest : public PlayerFixture {
protected:
    // The list of requested toasts is not part of the player's saved state, so it is cleared by
    // hand; ids left by an earlier test would break the exact comparisons.
    void SetUp() override {
        PlayerFixture::SetUp();
        RequestedQuestToasts().clear();
    }

    // Ids follow the length of the list, so the first quest is Q1 and the second Q2.
    // LevelStartProgress starts equal to the progress, which gives a roll-back a sound value even
    // before any level has started. The returned pointer is the record on the list, so tests see
    // changes through it.
    Ptr<Quest> Activate(const std::string& type, int target, int progress = 0, int secondaryTarget = 0) {
        const auto quest = New<Quest>();
        quest->Id = Concat("Q", std::ssize(kSavedActiveQuests.Of(saved)) + 1);
        quest->Type = type;
        quest->Target = target;
        quest->Progress = quest->LevelStartProgress = progress;
        quest->SecondaryTarget = secondaryTarget;
        quest->_visible = true;
        kSavedActiveQuests.Of(saved).push_back(quest);
        return quest;
    }
};

TEST_F(QuestProgressTest, AnEarlyExitSetsTheQuestsBackToWhereTheLevelBegan) {
    const Ptr<Quest> blue = Activate("CollectColor3", 50, 7);
    const Ptr<Quest> rockets = Activate("CreateRocketTile", 5, 1);

    // The start of the level fixes the values to return to, 7 and 1. The board then takes them to
    // 7 + 4 = 11 and 1 + 1 = 2 before the roll-back.
    UpdateQuestProgress::LevelStarted();
    BoardProgress::ColoredTilesCollected(TileColor::Color3, 4);
    BoardProgress::SpecialTileCreated(SpecialTileType::Rocket);
    ASSERT_EQ(blue->Progress, 11);
    ASSERT_EQ(rockets->Progress, 2);

    RollBackLevelProgress();
    EXPECT_EQ(blue->Progress, 7);
    EXPECT_EQ(rockets->Progress, 1);
}

TEST_F(QuestProgressTest, AnEarlyExitAfterALoadKeepsTheSavedProgress) {
    Activate("CollectColor3", 50, 9);
    const Ptr<UserStateMessage> loaded = saved->DeepClone<UserStateMessage>();
    // The copied records replace the originals as a load would do. No level starts after that, so
    // the roll-back must find 9 as the starting point and not fall to 0.
    kSavedActiveQuests.Of(saved) = kSavedActiveQuests.Of(loaded);

    RollBackLevelProgress();
    EXPECT_EQ(kSavedActiveQuests.Of(saved)[0]->Progress, 9);
}

// Blue goes from 8 to 11 and passes its target of 10, which asks for the toast; going on to 13
// asks for no second one. The hidden quest passes its target too but stays silent, and the one
// that began at 12 was already past it. Progress is not capped at the target.
TEST_F(QuestProgressTest, AQuestAsksForOneToastWhenItReachesItsTarget) {
    const Ptr<Quest> blue = Activate("CollectColor3", 10, 8);
    const Ptr<Quest> hidden = Activate("CollectColor3", 10, 8);
    hidden->_visible = false;
    Activate("CollectColor3", 10, 12);

    UpdateQuestProgress::ColoredTilesCollected(TileColor::Color2, 5);
    EXPECT_EQ(blue->Progress, 8);
    UpdateQuestProgress::ColoredTilesCollected(TileColor::Color3, 3);
    UpdateQuestProgress::ColoredTilesCollected(TileColor::Color3, 2);

    EXPECT_EQ(blue->Progress, 13);
    EXPECT_EQ(RequestedQuestToasts(), std::vector<std::string>{blue->Id});
}

TEST_F(QuestProgressTest, EachTypeCountsOnlyItsOwnDeeds) {
    const Ptr<Quest> blasters = Activate("CreateBlaster", 9);
    const Ptr<Quest> blasterTiles = Activate("CreateBlasterTile", 9);
    const Ptr<Quest> preGame = Activate("UsePreGameBoost", 9);
    const Ptr<Quest> hardWins = Activate("HardWinCount", 9);
    const Ptr<Quest> firstTries = Activate("FirstAttemptWinCount", 9);
    const Ptr<Quest> closeWins = Activate("MovesRemainingWinCount", 9, 0, 5);

    UpdateQuestProgress::SpecialSlotCreated(SpecialSlotType::Column);
    UpdateQuestProgress::SpecialSlotCreated(SpecialSlotType::Cross);
    UpdateQuestProgress::SpecialTileCreated(SpecialTileType::ColumnBlaster);
    UpdateQuestProgress::SpecialTileCreated(SpecialTileType::Bomb);
    UpdateQuestProgress::BoostUsed(true);
    UpdateQuestProgress::BoostUsed(false);
    // This win is hard, has earlier tries behind it and leaves 5 moves, so it counts for the hard
    // quest and for the one that wants 5. The next is a first try with 4 moves left and counts
    // only for firstTries. The best number of moves stays at 5.
    UpdateQuestProgress::LevelWon(true, 2, 5);
    UpdateQuestProgress::LevelWon(false, 0, 4);

    EXPECT_EQ(blasters->Progress, 1);
    EXPECT_EQ(blasterTiles->Progress, 1);
    EXPECT_EQ(preGame->Progress, 1);
    EXPECT_EQ(hardWins->Progress, 1);
    EXPECT_EQ(firstTries->Progress, 1);
    EXPECT_EQ(closeWins->Progress, 1);
    EXPECT_EQ(closeWins->MaxSecondaryProgress, 5);
}

TEST_F(QuestProgressTest, ALevelQuestMustReachItsAmountWithinOneLevel) {
    const Ptr<Quest> blue = Activate("LevelCollectColor3", 1, 0, 20);

    // Added together, 12 and 9 make 21 and would pass the 20 asked for, so an amount carried over
    // between levels would show here. The best single level, 12, is what remains.
    for (int collected : {12, 9}) {
        UpdateQuestProgress::LevelStarted();
        UpdateQuestProgress::ColoredTilesCollected(TileColor::Color3, collected);
    }
    EXPECT_FALSE(blue->Complete());
    EXPECT_EQ(blue->MaxSecondaryProgress, 12);

    UpdateQuestProgress::LevelStarted();
    UpdateQuestProgress::ColoredTilesCollected(TileColor::Color3, 20);
    EXPECT_TRUE(blue->Complete());
    EXPECT_EQ(RequestedQuestToasts(), std::vector<std::string>{blue->Id});
}

TEST_F(QuestProgressTest, TheLevelFormsOfMadeSlotsAndTilesStartAgainInEachLevelUnderTheirLevelPictures) {
    const Ptr<Quest> crosses = Activate("LevelCreateCross", 1, 0, 3);
    const Ptr<Quest> bombs = Activate("LevelCreateBomb", 1, 0, 3);
    EXPECT_EQ(WrapperOf(*crosses).IconPath(), "featureArt/Quests/quest_level_create_cross");
    EXPECT_EQ(WrapperOf(*bombs).IconPath(), "featureArt/Quests/quest_level_create_bomb");

    // One call plays one level, making the same number of crosses and bombs. Two levels of 2 would
    // reach 3 if they were added up.
    const auto level = [](int made) {
        UpdateQuestProgress::LevelStarted();
        for (int i = 0; i < made; ++i) {
            UpdateQuestProgress::SpecialSlotCreated(SpecialSlotType::Cross);
            UpdateQuestProgress::SpecialTileCreated(SpecialTileType::SquareBomb);
        }
    };
    level(2);
    level(2);
    for (const Ptr<Quest>& quest : {crosses, bombs}) {
        EXPECT_FALSE(quest->Complete()) << quest->Type << ": two levels of two are not three in one";
        EXPECT_EQ(quest->MaxSecondaryProgress, 2) << quest->Type;
    }
    level(3);
    EXPECT_TRUE(crosses->Complete());
    EXPECT_TRUE(bombs->Complete());
}

TEST_F(QuestProgressTest, ATypeThatNoWrapperKnowsIsNeverShown) {
    // CollectColorX begins like a known type but names no known colour. Activate sets _visible on
    // the record, so it is the missing wrapper that keeps these quests hidden; CollectColor4 below
    // is the counterpart that does show.
    for (const char* type : {"CollectColorX", "Treasure", ""}) {
        const Ptr<Quest> quest = Activate(type, 1);
        EXPECT_FALSE(WrapperOf(*quest).Visible()) << type;
    }
    EXPECT_TRUE(WrapperOf(*Activate("CollectColor4", 1)).Visible());
}

/// Takes its own record off the active list and puts a new one on, as a claim does.
class ReplacingWrapper : public QuestWrapper {
public:
    using QuestWrapper::QuestWrapper;

    std::string IconPath() const override { return {}; }
    std::string Title() const override { return {}; }
    std::string Description() const override { return {}; }

    // The record is found by its address, not its id. Erasing it drops the list's pointer to the
    // record that carries this very wrapper; the pointers that the test keeps in its own vector
    // hold both alive until the call is over.
    void HandleCellCompleted() override {
        ++Message.Progress;
        PlayerQuests::QuestList& active = PlayerQuests::ActiveStandardQuests();
        std::erase_if(active, [this](const Ptr<Quest>& quest) { return &*quest == &Message; });
        const auto added = New<Quest>();
        added->Type = "CompleteCell";
        added->Target = 3;
        active.push_back(added);
    }
};

TEST_F(QuestProgressTest, QuestsAddedOrRemovedDuringAnEventDoNotChangeWhoHearsIt) {
    std::vector<Ptr<Quest>> before;
    for (int i = 0; i < 3; ++i) {
        before.push_back(Activate("Replacing", 5));
        // No built-in wrapper answers to this type, so one is put into the record's wrapper slot
        // by hand before the event.
        before.back()->_wrapper.wrapper = std::make_shared<ReplacingWrapper>(*before.back());
    }

    UpdateQuestProgress::CellCompleted();

    for (const Ptr<Quest>& quest : before) {
        EXPECT_EQ(quest->Progress, 1);
    }
    ASSERT_EQ(kSavedActiveQuests.Of(saved).size(), 3u);
    // The three first records are gone and three new ones stand in their place. The newcomers
    // count completed cells as well, so a progress above 0 would mean that the event had also
    // reached quests added while it was being handed round.
    for (const Ptr<Quest>& quest : kSavedActiveQuests.Of(saved)) {
        EXPECT_EQ(quest->Progress, 0);
    }
}

} // namespace
} // namespace velmora::test
