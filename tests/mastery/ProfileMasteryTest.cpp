/*
 * Drives the launched game through its mastery screens and checks both what the player sees and
 * what the profile stores. SetUp launches the game, sets the level and the won games and then
 * refreshes the MasteryManager singleton, which TearDown makes forget again. Dialogs and
 * animations take time, so the tests wait for an object by name or advance the clock before they
 * read or tap it. Wins() supplies the mastery that the chosen and shared badges come from, and
 * Encode() gives the number under which the profile keeps such a badge.
 */
#include "core/extensions/GameObjectExtensions.h"
#include "mastery/MasteryChain.h"
#include "mastery/MasteryManager.h"
#include "mastery/views/MasteryEditDisplayView.h"
#include "mastery/views/MasteryLevelUpTeamShareItemView.h"
#include "mastery/views/ProfileMasteryView.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/quests/QuestMessages.h"
#include "messages/teams/ChatMessages.h"
#include "profile/LocalProfileViewData.h"
#include "profile/ProfileAvatarView.h"
#include "profile/ProfileManager.h"
#include "profile/dialog/ProfileView.h"
#include "services/assets/PrefabLoader.h"
#include "support/GameFixture.h"
#include "ui/views/ViewManager.h"

#include <gmock/gmock.h>

namespace velmora::test {
namespace {

/// The real game with its masteries, on the layout that shows them, for a player who has won 300 levels.
class ProfileMasteryTest : public GameFixture {
protected:
    void SetUp() override {
        options.settings["DEBUG_PORTRAIT_MODE"] = "1";
        Launch(options);
        SetSavedLevel(60);
        SetSavedGamesWon(300);
        // Comes after the level and the wins are set, since the tests expect chains that reflect
        // both.
        MasteryManager::Instance().Refresh();
    }

    // The manager is a singleton, so what it holds is dropped here instead of reaching the next
    // test.
    void TearDown() override { MasteryManager::Instance().Forget(); }

    // Tells the chain by the type of its first level, so every chain looked at must have at least
    // one level. The result is null when no chain counts wins.
    static Ptr<MasteryChain> Wins() {
        for (const Ptr<MasteryChain>& chain : MasteryManager::Instance().GetMasteryChains()) {
            if (chain->Chain.front()->Type == "WinCount") {
                return chain;
            }
        }
        return nullptr;
    }

    // Searches depth first and stops at the first hit. Only descendants are compared, not the name
    // of the object passed in, and a prefix is enough, so names with something after it match too.
    static bool HoldsArtNamed(const GameObject& object, std::string_view prefix) {
        for (const Ptr<GameObject>& child : object.ChildObjects()) {
            if (child->Name().starts_with(prefix) || HoldsArtNamed(*child, prefix)) {
                return true;
            }
        }
        return false;
    }

    // A member, so that the restart test can launch again with exactly the settings that SetUp
    // used.
    LaunchOptions options = DefaultOptions();
};

TEST_F(ProfileMasteryTest, ThePlayersOwnProfileListsEveryMasteryTheReachedOnesFirst) {
    ProfileView::Present(LocalProfileViewData().UserId(), ProfileView::Focus::Mastery);
    const Ref<GameObject> dialog = driver.WaitFor("ProfileView");
    // The dialog can be there before its rows are, so finding it is not enough to read them.
    driver.WaitUntil([&] { return !dialog->GetComponentsInChildren<MasteryItemView>().empty(); }, "the masteries");

    const std::vector<Ref<MasteryItemView>> rows = dialog->GetComponentsInChildren<MasteryItemView>();
    EXPECT_EQ(rows.size(), MasteryManager::Instance().GetMasteryChains().size());
    // Level Champion is the win-count mastery. The 300 won games have reached it, which puts it
    // ahead of the unreached ones.
    EXPECT_THAT(Driver::Texts(*rows.front()->GetGameObject()), testing::HasSubstr("Level Champion"));
    EXPECT_THAT(Driver::Texts("ProfileView"), testing::HasSubstr("Level 60"));
}

TEST_F(ProfileMasteryTest, ALockedMasterysTooltipSaysAtWhichLevelItsFeatureOpens) {
    ProfileView::Present(LocalProfileViewData().UserId(), ProfileView::Focus::Mastery);
    const Ref<GameObject> dialog = driver.WaitFor("ProfileView");
    driver.WaitUntil([&] { return !dialog->GetComponentsInChildren<MasteryItemView>().empty(); }, "the masteries");

    for (const Ref<MasteryItemView>& row : dialog->GetComponentsInChildren<MasteryItemView>()) {
        // The row is known only by its visible text. If no row carries it, nothing is tapped and
        // the wait for the tooltip below is what notices.
        if (Driver::Texts(*row->GetGameObject()).find("Team Star") != std::string::npos) {
            row->OnTapped();
        }
    }
    driver.WaitFor("MasteryTooltipView");
    // The player is at level 60, below the 200 that this feature needs.
    EXPECT_THAT(Driver::Texts("MasteryTooltipView"), testing::HasSubstr("Opens at level 200"));
}

TEST_F(ProfileMasteryTest, TheBadgesChosenForShowAreSavedAndKeptAcrossARestart) {
    MasteryEditDisplayView::Present();
    const Ref<MasteryEditDisplayView> editor =
        driver.WaitFor("MasteryEditDisplayDialog")->GetComponent<MasteryEditDisplayView>();
    ASSERT_TRUE(editor);
    // Places count from zero, so this is the second one. It has to be tapped before the badge,
    // because OnBadgeSelected is not told a place.
    editor->OnBadgePositionTapped(1);
    editor->OnBadgeSelected(Wins());
    EXPECT_TRUE(editor->UnsavedChanges());
    editor->OnSaveTapped();
    EXPECT_FALSE(editor->UnsavedChanges());
    const uint64_t shown = Wins()->Encode();

    // After a second launch the badges have to come from what was saved, not from the editor.
    Launch(options);
    const std::vector<uint64_t>& saved = ProfileManager::Instance().Profile()->displayedMasteryBadges;
    // Guards the two reads below. The untouched place 0 is stored as 0 instead of being left out,
    // so a badge's index is its place.
    ASSERT_GE(saved.size(), 2u);
    EXPECT_EQ(saved[0], 0u);
    EXPECT_EQ(saved[1], shown);
}

// The editor is worked with taps: a place, then a badge for it, then save.
TEST_F(ProfileMasteryTest, APlayerChoosesAPlaceAndABadgeByTappingThemAndSavesThem) {
    MasteryEditDisplayView::Present();
    const Ref<GameObject> dialog = driver.WaitFor("MasteryEditDisplayDialog");
    // Gives the dialog time before its entries are collected, as the later calls do after each
    // tap.
    driver.Advance(1);
    const Ref<MasteryEditDisplayView> editor = dialog->GetComponent<MasteryEditDisplayView>();
    Ref<GameObject> winsEntry;
    for (const Ref<MasteryEditDisplayListItemView>& entry :
         dialog->GetComponentsInChildren<MasteryEditDisplayListItemView>()) {
        // An entry is recognised by the art inside it, at any depth. Should several match, the
        // last one is kept.
        if (HoldsArtNamed(*entry->GetGameObject(), "Mastery_WinCount")) {
            winsEntry = entry->GetGameObject();
        }
    }
    ASSERT_TRUE(editor && winsEntry) << "an entry for the won levels";

    driver.Tap("MasteryEditDisplayDialog/Place2");
    driver.Advance(1);
    // The entry was found through its component and not by a path of names, so it is tapped by its
    // position on the screen.
    driver.TapAt(Driver::ScreenCentre(*winsEntry));
    driver.Advance(1);
    // Before saving, the editor holds plain source ids by place, here {0, 0, id}. The profile
    // checked below holds encoded badges in the same places.
    EXPECT_EQ(editor->GetTempDisplayedMasteries(),
              (std::vector<int>{0, 0, Wins()->GetLatestCompleteMastery()->SourceId}));
    driver.Tap("MasteryEditDisplayDialog/Save");
    driver.Advance(1);
    EXPECT_EQ(ProfileManager::Instance().Profile()->displayedMasteryBadges,
              (std::vector<uint64_t>{0, 0, Wins()->Encode()}));
}

TEST_F(ProfileMasteryTest, AChosenBadgeTakesItsPlaceMidwayThroughThePlacesAnimation) {
    MasteryEditDisplayView::Present();
    const Ref<GameObject> dialog = driver.WaitFor("MasteryEditDisplayDialog");
    driver.Advance(1);
    const Ref<MasteryEditDisplayView> editor = dialog->GetComponent<MasteryEditDisplayView>();
    const Ref<Transform> shown = FindRecursively(dialog->GetTransform(), "Shown");
    // Each step passes a null on, so a layout without these names ends in the assertion below and
    // not in a null access.
    const Ref<Transform> place = shown ? shown->Find("Place1") : nullptr;
    const Ref<Transform> found = place ? FindRecursively(place, "Badge") : nullptr;
    const Ref<GameObject> badge = found ? found->GetGameObject() : nullptr;
    ASSERT_TRUE(editor && badge);
    EXPECT_FALSE(badge->ActiveSelf()) << "an empty place";
    editor->OnBadgePositionTapped(1);
    editor->OnBadgeSelected(Wins());
    // The choice has been made, but no time has passed since, so the place still looks as it did
    // before.
    EXPECT_FALSE(badge->ActiveSelf()) << "the old look shrinks away first";
    driver.Advance(0.5);
    EXPECT_TRUE(badge->ActiveSelf());
    // Exactly one child means that the new badge went in once and that nothing of an earlier look
    // is left beside it.
    EXPECT_EQ(badge->GetTransform()->ChildCount(), 1);
}

TEST_F(ProfileMasteryTest, APlayersAvatarOpensTheirProfile) {
    // The avatar is built straight from its prefab, with no dialog around it, so only the tap can
    // bring up the profile.
    const Ref<GameObject> avatar =
        PrefabLoader::InstantiateOnObject(ViewManager::Main()->GetGameObject(), "features/profile/ProfileAvatarView");
    ASSERT_TRUE(avatar);
    avatar->SetActive(true);
    avatar->GetComponent<ProfileAvatarView>()->Configure(ProfileFocus::General);
    driver.Advance(0.2);
    driver.TapAt(Driver::ScreenCentre(*avatar));
    driver.WaitFor("ProfileView");
}

TEST_F(ProfileMasteryTest, TheAvatarWearsTheBadgesShownInTheirPlacesTheLocalPlayerAlwaysTheirOwn) {
    const uint64_t wins = Wins()->Encode();
    // Written before the dialog opens, so that the avatar finds the badge when it is first shown.
    ProfileManager::Instance().Profile()->displayedMasteryBadges = {0, wins, 0};
    ProfileView::Present(LocalProfileViewData().UserId(), ProfileView::Focus::General);
    const Ref<GameObject> dialog = driver.WaitFor("ProfileView");
    driver.Advance(1);
    const Ref<ProfileAvatarView> avatar = dialog->GetComponentInChildren<ProfileAvatarView>();
    ASSERT_TRUE(avatar);
    // Looks the places up anew on every call, so it serves both before and after Configure. A
    // place counts as worn only if it exists, is active and has exactly one child; a missing one
    // counts as empty.
    const auto worn = [&] {
        std::vector<bool> places;
        for (const char* place : {"Place0", "Place1", "Place2"}) {
            const Ref<GameObject> found = FindRecursively(avatar->GetGameObject(), place);
            places.push_back(found && found->ActiveSelf() && found->GetTransform()->ChildCount() == 1);
        }
        return places;
    };
    EXPECT_EQ(worn(), (std::vector<bool>{false, true, false}));

    // Another player's own places; a badge of a mastery that this game does not know leaves its place empty.
    avatar->Configure("avatar_05", 77, 0, ProfileFocus::General, {wins, MasteryManager::EncodeBadge(987654, 3), wins});
    // Place 1 wore a badge a moment ago, so this also shows that configuring the avatar again
    // empties a place, and that user 77 does not get the local player's {0, wins, 0}.
    EXPECT_EQ(worn(), (std::vector<bool>{true, false, true}));
}

TEST_F(ProfileMasteryTest, AnotherPlayerWhoCannotBeFetchedClosesTheDialog) {
    ProfileView::Present(424242, ProfileView::Focus::General);
    driver.WaitFor("ProfileView");
    // Nothing here closes the dialog, so it has to go by itself after it has appeared.
    driver.WaitGone("ProfileView");
}

TEST_F(ProfileMasteryTest, ATeammatesSharedLevelShowsInTheChatWithItsBadgeAndTheirNameAsTyped) {
    const Ptr<MasteryChain> wins = Wins();
    // Chain[2] below needs at least three levels.
    ASSERT_TRUE(wins && wins->Chain.size() > 2);
    const MasteryChain::Level third = wins->Chain[2];
    auto message = New<ChatMessage>();
    message->id = 77;
    message->type = ChatMessageType::MasteryLevelUp;
    message->userID = 4242;
    message->userName = "<b>Ana</b>";
    // A badge is encoded from a mastery's source id and the target of the level reached. Index 2
    // is the third level, hence the text Level 3 below.
    message->masteryID = MasteryManager::EncodeBadge(third->SourceId, third->Target);
    const Ref<GameObject> parent = Driver::Find("MainCanvas");
    const Ref<ChatCellView> cell = ChatCellView::Create(parent, message);
    ASSERT_TRUE(cell.As<MasteryLevelUpTeamShareItemView>()) << "the chat lists it in the mastery's own cell";
    driver.Step(2);
    const std::string texts = Driver::Texts(*cell->GetGameObject());
    // The tags have to show up as plain characters; a name taken as markup would lose them.
    EXPECT_THAT(texts, testing::HasSubstr("<b>Ana</b>"));
    EXPECT_THAT(texts, testing::HasSubstr("Level Champion"));
    EXPECT_THAT(texts, testing::HasSubstr("Level 3"));

    // The same message with a source id that no mastery here has: Create then returns null instead
    // of an empty cell.
    message->masteryID = MasteryManager::EncodeBadge(987654, 1);
    EXPECT_FALSE(ChatCellView::Create(parent, message)) << "a badge that the player does not know is not listed";
}

} // namespace
} // namespace velmora::test
