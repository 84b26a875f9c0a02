/*
 * Opens the VIP tab of the episodes view in the running game and checks what its chapter card
 * shows and does in each state: locked, too few tickets, affordable, finished and entered. The
 * fixture makes the player eligible, and helpers then find parts of the card by name or write
 * progress straight into the player's data. Tests change tickets or rooms through the manager,
 * open or refresh the card and read its texts, buttons and selection. Entering an episode takes
 * time, so those tests wait for the active room to change.
 */
#include "vip/episodes/VIPChapterCellView.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/player/CompletedTutorials.h"
#include "config/player/PlayerCells.h"
#include "config/player/PlayerExpansions.h"
#include "config/player/PlayerTutorials.h"
#include "config/player/Tutorials.h"
#include "core/extensions/DictionaryExtensions.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/app/Screen.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/core/Strings.h"
#include "engine/scene/GameObject.h"
#include "home/rooms/RoomQueries.h"
#include "hud/currencies/EventCurrencies.h"
#include "hud/episodes/EpisodeView.h"
#include "messages/content/ExpansionMessage.h"
#include "messages/user/UserExpansionMessage.h"
#include "messages/vip/VIPMessages.h"
#include "support/GameFixture.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"
#include "vip/VIPManager.h"
#include "vip/VIPMessageExtensions.h"
#include "vip/VIPTab.h"
#include "vip/episodes/VIPCellView.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

// The rooms of chapter 1's two episodes, at index 0 and 1. Tests compare them with the active room
// and with what the player's data records as opened.
constexpr int64_t kVelvetLounge = 4501;
constexpr int64_t kGardenSpa = 4502;
/// The content's first chapter: the lounge opens for 5 tickets, the spa for 10.
constexpr int kLoungeTickets = 5;

/// The game's own first chapter of VIP episodes, for a player at their level who is past the introduction.
class VIPChapterCellTest : public GameFixture {
protected:
    void SetUp() override {
        // The base fixture goes first, because everything in BecomeAVIP writes to the running
        // game.
        GameFixture::SetUp();
        BecomeAVIP();
    }

    // Kept apart from SetUp because a test that launches the game again gets a new player and has
    // to repeat it. The reset must follow the other changes, so that eligibility is judged by
    // them.
    void BecomeAVIP() {
        SetSavedLevel(VIPManager::kMinLevel);
        UserTutorials().Complete(Tutorials::VIPIntro);
        // The chapters are released by the server's clock, as the player last heard it.
        App::State()->lastKnownServerTime = Clock::UnixSeconds();
        VIPManager::Instance().Reset();
        ASSERT_TRUE(VIPManager::Instance().IsEligible()) << "the content releases a chapter";
    }

    static VIPManager& VIP() { return VIPManager::Instance(); }

    Ref<EpisodeView> OpenVIPTab() {
        EpisodeView::Present(0, kVIPTab);
        // Waits for a part of the view to appear and then gives its opening half a second to end,
        // so that taps and positions are those of the view at rest.
        driver.WaitFor("Down");
        driver.Advance(0.5);
        return ViewManager::Main()->GetViewComponent<EpisodeView>();
    }

    static std::vector<Ref<VIPChapterCellView>> Cards(const Ref<EpisodeView>& view) {
        return view->GetComponentsInChildren<VIPChapterCellView>();
    }

    /// The card's object at the path of names, each found anywhere below the one before.
    static Ref<GameObject> Part(const Ref<VIPChapterCellView>& card, const std::string& path) {
        Ref<GameObject> object = card->GetGameObject();
        for (const std::string& name : Split(path, '/')) {
            // Once a name is not found the result stays null through the rest of the path.
            // "Cost/Amount" thus finds Cost anywhere in the card and then Amount anywhere below
            // it, which also tells apart parts that share a last name.
            object = object ? FindRecursively(object, name) : nullptr;
        }
        return object;
    }

    static bool Shows(const Ref<VIPChapterCellView>& card, const std::string& path) {
        const Ref<GameObject> object = Part(card, path);
        // Asks about the whole chain of parents: a part that is switched on inside a hidden group
        // does not count as shown. A part that is missing counts as hidden.
        return object && object->ActiveInHierarchy();
    }

    static std::string TextOf(const Ref<VIPChapterCellView>& card, const std::string& path) {
        // A missing object or label gives an empty text, so a comparison fails with a message
        // where reaching through null would end the run.
        const Ref<GameObject> object = Part(card, path);
        const Ref<FontController> text = object ? object->GetComponent<FontController>() : nullptr;
        return text ? text->GetText() : "";
    }

    static bool EnterEnabled(const Ref<VIPChapterCellView>& card) {
        return FindRecursively(card->GetGameObject(), "Enter")->GetComponent<Button>()->Interactable();
    }

    static void Finish(int64_t room) {
        // The player may have no record of this room yet, so one is created and given its id
        // before the cells are filled. Choosing an option for every cell of the room is what makes
        // it finished.
        GetValueOrCreateNew(UserRooms().Expansions(), room)->id = room;
        for (const auto& [id, cell] : App::Context()->GetExpansion(room)->cells) {
            UserCells().InternalSetCellOption(id, 1, true);
        }
    }

    static void Unlock(int64_t room) {
        const Ptr<VIPEpisodeMessage> episode = VIP().GetEpisodeForExpansion(*App::Context()->GetExpansion(room));
        ASSERT_TRUE(episode);
        // Records the episode as opened without spending tickets or entering the room, which a
        // press on Enter would do. The content says which chapter and place the room belongs to.
        VIP().UserVIP()->chapterExpansions[episode->chapterId][episode->episodeIndex] = room;
    }
};

TEST_F(VIPChapterCellTest, BeforeTheFirstTicketTheTabSaysHowTheEpisodesOpen) {
    struct Case {
        int level;
        bool unlockShows;
        bool earnShows;
    };
    // At level 40 the player is too low and is told which level opens the episodes. At the minimum
    // level, still without a ticket, the card says how to earn one. Both states use the same
    // locked card.
    for (const Case c : {Case{40, true, false}, Case{VIPManager::kMinLevel, false, true}}) {
        SCOPED_TRACE(Concat("level ", c.level));
        SetSavedLevel(c.level);
        const Ref<EpisodeView> view = OpenVIPTab();
        const std::vector<Ref<VIPChapterCellView>> cards = Cards(view);
        ASSERT_EQ(cards.size(), 1u);
        EXPECT_TRUE(view->Cells().empty()) << "the locked card is not one of the list's rooms";
        EXPECT_TRUE(Shows(cards[0], "Ineligible"));
        EXPECT_FALSE(Shows(cards[0], "Chapter"));
        EXPECT_EQ(Shows(cards[0], "Unlock"), c.unlockShows);
        EXPECT_EQ(Shows(cards[0], "EarnTicket"), c.earnShows);
        if (c.unlockShows) {
            // The level named is the one needed, 250, not the player's 40.
            EXPECT_EQ(TextOf(cards[0], "Level"), Localize("GENERIC_MESSAGE:UNLOCK_TEXT", "250"));
        }
        // The tab has to close completely, so that the next pass opens a new one for the other
        // level and does not find the old card.
        view->TappedExit(true);
        driver.WaitGone("Down");
    }
}

TEST_F(VIPChapterCellTest, TheActiveEpisodeShowsItsPriceOpensOnlyWhenTheTicketsCoverItAndThenPlays) {
    // Three of the five tickets, so the price reads 3/5 and Enter stays disabled.
    VIP().EarnTickets(kLoungeTickets - 2);
    Ref<EpisodeView> view = OpenVIPTab();
    std::vector<Ref<VIPChapterCellView>> cards = Cards(view);
    ASSERT_EQ(cards.size(), 1u);
    const Ref<VIPChapterCellView> card = cards[0];
    // The selection is held as the base type, so the card is converted before the two are
    // compared.
    EXPECT_EQ(view->SelectedCell(), Ref<EpisodeCellView>(card));
    EXPECT_EQ(card->SelectedEpisodeIndex(), 0);
    EXPECT_EQ(TextOf(card, "Header/Text"), Localize("VIP_TICKET:EPISODE_CELL_VIEW", "1", "1"));
    EXPECT_EQ(TextOf(card, "Cost/Amount"), "3/5");
    EXPECT_TRUE(Shows(card, "Picture/Title/Name")) << "the title from the episode's bundle";
    EXPECT_EQ(TextOf(card, "Picture/Title/Name"), Name(*App::Context()->GetExpansion(kVelvetLounge)));
    EXPECT_FALSE(EnterEnabled(card));
    EXPECT_FALSE(Shows(card, "EnterHint"));

    // Calls the handler directly, past the disabled button, to show that the handler checks the
    // balance itself.
    card->OnEnterButtonPressed();
    EXPECT_EQ(VIP().Tickets(), kLoungeTickets - 2) << "nothing is spent that the tickets do not cover";
    card->EnableTooltip();
    driver.WaitFor("VIPCurrencyInfoTooltip");

    VIP().EarnTickets(2);
    // The card is already open, so it is told to read the new balance: 3 and 2 make the 5 that it
    // asks for.
    card->RefreshChapter();
    EXPECT_EQ(TextOf(card, "Cost/Amount"), "5/5");
    EXPECT_TRUE(EnterEnabled(card));
    EXPECT_TRUE(Shows(card, "EnterHint")) << "the first way in is pointed out";
    driver.Advance(0.5);
    card->OnEnterButtonPressed();
    // The price of 5 is taken in full, and the room is recorded under chapter 1 at index 0.
    EXPECT_EQ(VIP().Tickets(), 0);
    EXPECT_EQ(VIP().UserVIP()->chapterExpansions[1][0], kVelvetLounge);
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == kVelvetLounge; }, "the lounge");
    EXPECT_TRUE(HasCompletedTutorial(Tutorials::VIPEnterEpisode));
}

TEST_F(VIPChapterCellTest, TappingTheNextEpisodeChoosesItAndItsBlankColourIsWhite) {
    // One ticket is enough to replace the locked card with the chapter, whose cells this test
    // needs.
    VIP().EarnTickets(1);
    const Ref<EpisodeView> view = OpenVIPTab();
    const Ref<VIPChapterCellView> card = Cards(view).at(0);
    const std::vector<Ref<VIPCellView>> episodes = card->GetComponentsInChildren<VIPCellView>();
    ASSERT_EQ(episodes.size(), 2u);
    // Changes the loaded content before the tap, so that choosing the episode has to cope with the
    // blank colour. Both numbers matter: chapter 1, and index 1 for its second episode, which the
    // header shows as 2.
    VIP().GetEpisode(1, 1)->backgroundColor = " ";
    episodes[1]->HandleCellTapped();
    EXPECT_EQ(card->SelectedEpisodeIndex(), 1);
    EXPECT_EQ(TextOf(card, "Header/Text"), Localize("VIP_TICKET:EPISODE_CELL_VIEW", "1", "2"));
    EXPECT_FALSE(Shows(card, "Cost")) << "only the active episode asks for its price";
    EXPECT_FALSE(EnterEnabled(card));
    EXPECT_EQ(FindRecursively(card->GetGameObject(), "Tint")->GetComponent<Image>()->GetColor(), Color::White());

    // Text that is no colour falls back to white as well. The refresh must also keep the chosen
    // episode and not jump back to the active one.
    VIP().GetEpisode(1, 1)->backgroundColor = "not a colour";
    card->RefreshChapter();
    EXPECT_EQ(FindRecursively(card->GetGameObject(), "Tint")->GetComponent<Image>()->GetColor(), Color::White());
    EXPECT_EQ(card->SelectedEpisodeIndex(), 1);
}

TEST_F(VIPChapterCellTest, AFinishedRoomPlaysItsCompletionOnItsChapterAndTheNextEpisodeBecomesCurrent) {
    VIP().EarnTickets(1);
    Unlock(kVelvetLounge);
    Finish(kVelvetLounge);
    // Set before the tab opens, along with the finished room, because the completion plays as the
    // card appears.
    VIP().SetPendingRoomCompletion(true);
    const Ref<EpisodeView> view = OpenVIPTab();
    const Ref<VIPChapterCellView> card = Cards(view).at(0);
    EXPECT_EQ(card->SelectedEpisodeIndex(), 0) << "the finished episode first";
    EXPECT_FALSE(EnterEnabled(card)) << "while the completion plays";
    const std::vector<Ref<VIPCellView>> episodes = card->GetComponentsInChildren<VIPCellView>();
    ASSERT_EQ(episodes.size(), 2u);
    // The tick belongs to the end of the completion, so it must still be off here; it is checked
    // again once that is over.
    EXPECT_FALSE(FindRecursively(episodes[0]->GetGameObject(), "Tick")->ActiveSelf());

    episodes[1]->HandleCellTapped();
    EXPECT_EQ(card->SelectedEpisodeIndex(), 0) << "taps wait for the completion";

    // The flag is cleared by the completion itself. The extra second lets the card move on to the
    // next episode before it is read.
    driver.WaitUntil([] { return !VIPManager::Instance().PendingRoomCompletion(); }, "the completion");
    driver.Advance(1);
    EXPECT_EQ(card->SelectedEpisodeIndex(), 1);
    EXPECT_FALSE(Shows(card, "Stamp")) << "the next episode is the one shown";
    EXPECT_TRUE(FindRecursively(episodes[0]->GetGameObject(), "Tick")->ActiveSelf());
    EXPECT_TRUE(FindRecursively(episodes[1]->GetGameObject(), "Now")->ActiveSelf());
    EXPECT_EQ(VIP().ActiveEpisode()->expansionId, kGardenSpa);
}

TEST_F(VIPChapterCellTest, TheTicketsPillLeadsIntoTheOpenEpisodeAndInsideItOpensNothing) {
    // The episode is open but the player is still in another room, which the next line makes sure
    // of; otherwise the wait for the lounge would pass without the pill doing anything.
    Unlock(kVelvetLounge);
    ASSERT_NE(UserRooms().ActiveExpansionID(), kVelvetLounge);
    const EventCurrencies::Entry* tickets = EventCurrencies::Of(OtherCurrenciesView::Currency::VIP);
    // Both the entry and its handler are needed below, where the handler is called in place of a
    // press on the pill.
    ASSERT_TRUE(tickets && tickets->tapped);
    tickets->tapped();
    driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == kVelvetLounge; }, "the lounge");
    EXPECT_EQ(VIP().State()->expansionId, kVelvetLounge);
    driver.Advance(2);

    // The same handler again, now from inside the lounge. It must neither open the episodes view
    // nor move the player.
    tickets->tapped();
    driver.Advance(1);
    EXPECT_FALSE(ViewManager::Main()->GetViewComponent<EpisodeView>());
    EXPECT_EQ(UserRooms().ActiveExpansionID(), kVelvetLounge);
}

/// The first tickets light the VIP tab, whose press opens the episodes with a hand at Enter; on an upright phone and a
/// tablet Enter stands whole on the screen, clear of the bottom menu under the list, and a press at it (where the
/// back key, held while the hand shows, does nothing) opens the lounge and puts the hand away.
TEST_F(VIPChapterCellTest, TheFirstTicketsLeadFromTheLitTabToAnEnterThatTakesAPressAtBothShapes) {
    for (const HeldShape held : {HeldShape::Phone, HeldShape::Tablet}) {
        SCOPED_TRACE(EnumName(held));
        LaunchHeld(held);
        BecomeAVIP();
        // An assertion inside BecomeAVIP ends that function and not this test, so the failure has
        // to be picked up here.
        ASSERT_FALSE(HasFatalFailure());
        // Exactly the price of the first episode, so Enter is enabled and the hand has something
        // to point at.
        VIP().EarnTickets(kLoungeTickets);
        ASSERT_TRUE(VIP().ShowPopupsIfNeeded()) << "the tab lit";
        driver.Advance(1);
        driver.Tap("Bar/Tabs/VIP");
        EXPECT_TRUE(HasCompletedTutorial(Tutorials::VIPHUDIcon));
        driver.WaitFor("EpisodeView");
        driver.Advance(1);
        const std::vector<Ref<VIPChapterCellView>> cards = Cards(ViewManager::Main()->GetViewComponent<EpisodeView>());
        ASSERT_EQ(cards.size(), 1u);
        ASSERT_TRUE(Shows(cards[0], "EnterHint"));
        const Ref<GameObject> enter = Part(cards[0], "Buttons/Enter");
        const auto bounds = [](const GameObject& object) {
            return RectUtility::ScreenBounds(*object.GetComponent<RectTransform>());
        };
        const Rect button = bounds(*enter);
        const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
        // The part of the button that lies on the screen equals the whole button only if no edge
        // sticks out.
        EXPECT_EQ(button.Intersection(screen), button) << "Enter leaves the screen";
        EXPECT_FALSE(button.Overlaps(bounds(*Driver::Find("BottomMenuHUDView/Bar")))) << "Enter under the menu";
        EXPECT_TRUE(Driver::CanBeTapped(*enter)) << "the press lands elsewhere";
        driver.Back();
        driver.Advance(1);
        ASSERT_TRUE(ViewManager::Main()->GetViewComponent<EpisodeView>()) << "the back key left the hand";
        // A real press at the middle of the button, so it passes through whatever lies on top,
        // including the hand's overlay. Calling the handler would not show that.
        driver.TapAt(Driver::ScreenCentre(*enter));
        driver.WaitUntil([] { return UserRooms().ActiveExpansionID() == kVelvetLounge; }, "the lounge");
        EXPECT_TRUE(HasCompletedTutorial(Tutorials::VIPEnterEpisode));
    }
}

} // namespace
} // namespace velmora::test
