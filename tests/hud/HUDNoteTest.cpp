#include "hud/HUDNote.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Text.h"
#include "hud/HUDLayout.h"
#include "hud/HUDRails.h"
#include "hud/HUDView.h"
#include "piggybank/PiggyBankButton.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using HUDNoteTest = GameFixture;

/// The room that a bubble keeps above the play button, as the HUD's notes keep it.
constexpr float kPlayButtonMarginForTest = 20;

struct MadeNote {
    Ref<GameObject> pointer;
    Ref<GameObject> bubble;
};

/// A note laid out as the shared template lays one out over the HUD: a pointer at its target and, beside it, a bubble
/// of 310 by 130 whose left edge stands 116 units to its right.
MadeNote MakeNote(const HUDView& hud) {
    const Ref<GameObject> pointer = GameObject::Create<RectTransform>("Pointer", hud.GetTransform());
    const Ref<GameObject> bubble = GameObject::Create<RectTransform>("Note", pointer->GetTransform());
    auto& rect = RectTransform::Of(*bubble->GetTransform());
    rect.SetPivot({0, 0.5f});
    rect.SetSize({310, 130});
    rect.SetAnchoredPosition({116, 0});
    return {pointer, bubble};
}

// A tutorial's note is made once over the home's HUD, shown again each time it is asked for, and made anew once it
// has gone.
TEST_F(HUDNoteTest, IsMadeOnceOverTheHUDAndShownEachTimeItIsAskedFor) {
    const Ref<HUDView> hud = HUDView::AtHome();
    Ref<PiggyBankFTUEView> note;
    int readied = 0;
    const auto ask = [&] {
        return ShowHUDNote(note, [&](PiggyBankFTUEView& made, const Ref<HUDView>& by) {
            EXPECT_EQ(by, hud);
            made.Config(by);
            ++readied;
        });
    };
    const Ref<PiggyBankFTUEView> first = ask();
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->GetGameObject()->ActiveInHierarchy());

    first->GetGameObject()->SetActive(false);
    EXPECT_EQ(ask(), first);
    EXPECT_TRUE(first->GetGameObject()->ActiveSelf()) << "asked for again, it shows again";
    EXPECT_EQ(readied, 1);

    DestroyImmediate(first->GetGameObject());
    const Ref<PiggyBankFTUEView> again = ask();
    ASSERT_TRUE(again);
    EXPECT_NE(again, first);
    EXPECT_EQ(readied, 2);
}

// A note stands level with its target beside it; beside an icon low on a tablet's rail it covered the play button.
// It rises clear of the button and stands level again once clear. Its tail on its side follows the target down as far
// as the side reaches; lifted higher, the tail on its side pointed at the icon above the target, so it hangs from the
// bubble's lower edge and points down instead.
TEST_F(HUDNoteTest, ANoteLevelWithThePlayButtonRisesClearOfIt) {
    const Ref<HUDView> hud = HUDView::AtHome();
    const Ref<Button> play = hud->PuzzleButton();
    ASSERT_TRUE(play && play->GetGameObject()->ActiveInHierarchy());
    auto& space = RectTransform::Of(*hud);
    const Rect button = RectUtility::BoundsIn(RectTransform::Of(*play), space);

    const auto [pointer, bubble] = MakeNote(*hud);
    const Ref<GameObject> tail = GameObject::Create<RectTransform>("Tail", bubble->GetTransform());
    auto& note = RectTransform::Of(*bubble->GetTransform());
    auto& tip = RectTransform::Of(*tail->GetTransform());
    tip.SetAnchors({0, 0.5f}, {0, 0.5f});
    tip.SetSize({40, 26});
    const auto standAt = [&](float y) {
        pointer->GetTransform()->SetLocalPosition({button.x - 160, y, 0});
        KeepNoteClearOfPlayButton(pointer);
        return RectUtility::BoundsIn(note, space);
    };

    tip.SetAngle(-90);
    const Rect lifted = standAt(button.Center().y);
    EXPECT_GE(lifted.y, button.YMax()) << "the bubble clears the button";
    EXPECT_FALSE(lifted.Overlaps(button));
    EXPECT_EQ(tip.AnchorMin(), Vec2(0, 0)) << "the tail hangs from the lower edge, at the end towards the target";
    EXPECT_EQ(tip.Angle(), 0) << "pointing down";
    EXPECT_LT(tip.AnchoredPosition().y, 0);
    EXPECT_GT(tip.AnchoredPosition().x, 0) << "within the bubble's width";

    const float slightly = 10;
    standAt(button.YMax() + kPlayButtonMarginForTest + note.Height() / 2 - slightly);
    EXPECT_GT(note.AnchoredPosition().y, 0) << "lifted a little";
    EXPECT_EQ(tip.AnchorMin(), Vec2(0, 0.5f)) << "lifted no further than its side reaches, the tail stays on it";
    EXPECT_EQ(tip.Angle(), -90);
    EXPECT_LT(tip.AnchoredPosition().y, 0) << "the tail lowered towards the target";
    EXPECT_GT(tip.AnchoredPosition().y, -note.Height() / 2) << "on the bubble's edge";

    standAt(button.YMax() + 400);
    EXPECT_EQ(note.AnchoredPosition().y, 0) << "clear of the button, level with the target";
    EXPECT_EQ(tip.AnchoredPosition().y, 0);
    EXPECT_EQ(tip.AnchorMin(), Vec2(0, 0.5f));
    Destroy(pointer);
}

/// The matches open at this level.
constexpr int kMatchesLevel = 60;

/// A player at level 95 with the matches open, at home on an upright phone, shown a tutorial's note that names `view`.
/// On the Friday that the sweepstakes run, the left rail holds six icons, which stand in two columns with the matches'
/// beside the quests' and the sweepstakes' in the second; the day before, five in one column.
struct RailSeat {
    const char* name;
    int64_t now;
    int level;
    const char* view;
    /// A line of the script before the popups, or none.
    const char* setup = nullptr;
    /// What the note says instead of its own text, or none.
    const char* text = nullptr;
};

/// What the note and the icons around it are: all in the HUD's space.
struct NoteOnTheRail {
    Rect bubble;
    /// The icon that the note points at, and every other icon that shows on the rails, with the buttons at the foot of
    /// the left rail.
    Rect target;
    std::vector<Rect> others;
    Ref<RectTransform> note;
};

class HUDNoteOnTheRailsTest : public GameFixture {
protected:
    NoteOnTheRail Seat(const RailSeat& seat) {
        LaunchOptions options = WithTheLocalBackend();
        options.dataFolder /= seat.name;
        options.now = seat.now;
        Launch(options);
        // The week's schedule comes in from the backend after the home.
        driver.Run("advance 5");
        driver.Run(Concat("player ", seat.level));
        driver.Run("finish 462");
        if (seat.level >= kMatchesLevel) {
            driver.Run("match request");
            driver.Run("match wait");
            driver.Run("tutorial PVPIntro");
        }
        if (seat.view != std::string_view("QuestFTUEView")) {
            driver.Run("tutorial Quests");
        }
        if (seat.setup) {
            driver.Run(seat.setup);
        }
        driver.Run(Concat("popups ", seat.view));
        if (const Ref<GameObject> label = Driver::Find(Concat(seat.view, "/Pointer/Note/Text")); label && seat.text) {
            label->GetComponent<Text>()->SetText(seat.text);
        }
        driver.Run("advance 2");
        return Measure(seat.view);
    }

    /// Where the note of `view` stands now, and the icons around it.
    static NoteOnTheRail Measure(std::string_view view) {
        const Ref<HUDView> hud = HUDView::AtHome();
        auto& space = RectTransform::Of(*hud);
        NoteOnTheRail found;
        const Ref<GameObject> pointer = Driver::Find(Concat(view, "/Pointer"));
        EXPECT_TRUE(pointer) << "no note shows";
        if (!pointer) {
            return found;
        }
        found.note = RectTransform::FindIn(RectTransform::Of(*pointer->GetTransform()), "Note");
        found.bubble = RectUtility::BoundsIn(*found.note, space);
        const Vec2 at = RectUtility::BoundsIn(RectTransform::Of(*pointer->GetTransform()), space).Center();
        for (const Rect& icon : hud->Layout().ShownIconBounds(space)) {
            (icon.Contains(at) ? found.target : found.others.emplace_back()) = icon;
        }
        std::ranges::copy(hud->Layout().RoomButtonBounds(space), std::back_inserter(found.others));
        return found;
    }

    /// The note stands clear of every other icon that shows on the rails and of the play button, on the screen, and
    /// its text fits it without a word split.
    static void ExpectClear(const NoteOnTheRail& seen) {
        for (const Rect& icon : seen.others) {
            EXPECT_FALSE(seen.bubble.Overlaps(icon))
                << "the note covers the icon at " << icon.x << ", " << icon.y << " (the note at " << seen.bubble.x
                << ", " << seen.bubble.y << ", " << seen.bubble.width << " wide)";
        }
        const Ref<HUDView> hud = HUDView::AtHome();
        auto& space = RectTransform::Of(*hud);
        EXPECT_FALSE(seen.bubble.Overlaps(RectUtility::BoundsIn(RectTransform::Of(*hud->PuzzleButton()), space)));
        const Rect screen = RectUtility::BoundsIn(RectTransform::Of(*hud), space);
        EXPECT_EQ(seen.bubble.Intersection(screen), seen.bubble) << "the note leaves the screen";
        const Ref<Text> text = RectTransform::FindIn(*seen.note, "Text")->GetComponent<Text>();
        EXPECT_TRUE(text->FitsBox()) << "its text is cut or splits a word";
    }

    static bool Beside(const Rect& a, const Rect& b) { return a.y < b.YMax() && b.y < a.YMax(); }

    /// Puts away every icon of the left rail outside the column of the note's target, and measures the note again.
    NoteOnTheRail WithNoIconBeside(const NoteOnTheRail& seen, std::string_view view) {
        const Ref<HUDView> hud = HUDView::AtHome();
        auto& space = RectTransform::Of(*hud);
        for (RectTransform* icon : hud->Rails().ShownIconRects(false)) {
            const Rect bounds = RectUtility::BoundsIn(*icon, space);
            if (bounds.Center().x < seen.target.x || bounds.Center().x > seen.target.XMax()) {
                icon->GetGameObject()->SetActive(false);
            }
        }
        hud->Layout().LayOutRails();
        driver.Advance(2);
        return Measure(view);
    }
};

// On a phone whose left rail stands in two columns, the quests' note lay over the matches' icon beside the quests'.
// It starts past that icon, level with its own, and covers no icon; with nothing beside the quests' icon, it stands
// where its template puts it, at its full width, rather than as far off its icon as a second column would be.
TEST_F(HUDNoteOnTheRailsTest, TheQuestsNoteCoversNoIconBesideItsOwnAndStaysPutWithNoneBeside) {
    struct Case {
        RailSeat seat;
        bool iconBeside;
    };
    for (const Case& test : {Case{{"two-columns", 1'798'804'800, 95, "QuestFTUEView"}, true},
                             Case{{"one-column", 1'798'718'400, 95, "QuestFTUEView"}, false}}) {
        SCOPED_TRACE(test.seat.name);
        NoteOnTheRail seen = Seat(test.seat);
        ASSERT_TRUE(seen.note);
        if (!test.iconBeside) {
            // Whatever else the rail holds, this case is about a quests' icon with no icon beside it: the icons in the
            // other columns make way, and the rail and the note settle again.
            seen = WithNoIconBeside(seen, test.seat.view);
            ASSERT_TRUE(seen.note);
        }
        const bool iconBeside = std::ranges::any_of(seen.others, [&](const Rect& icon) {
            return Beside(icon, seen.target) && icon.x > seen.target.XMax() && icon.XMax() < 0;
        });
        ASSERT_EQ(iconBeside, test.iconBeside) << "the rail is not laid out as the case asks";
        ExpectClear(seen);
        EXPECT_TRUE(Beside(seen.bubble, seen.target)) << "the note stands level with its icon";
        EXPECT_GT(seen.bubble.x, seen.target.XMax());
        // Past the matches' icon, a tail on the bubble's side pointed across it at the quests', and the hand's cuff
        // lay over its disc: the hand alone points, drawn in over its own icon.
        auto& space = RectTransform::Of(*HUDView::AtHome());
        const RectTransform* tail = RectTransform::FindIn(*seen.note, "Tail");
        ASSERT_TRUE(tail);
        EXPECT_EQ(tail->GetGameObject()->ActiveSelf(), !test.iconBeside) << "a tail that points past its target";
        const RectTransform* hand = RectTransform::FindIn(RectTransform::Of(*seen.note->Parent()), "Hand");
        ASSERT_TRUE(hand);
        const Rect handBounds = RectUtility::BoundsIn(*hand, space);
        EXPECT_TRUE(handBounds.Overlaps(seen.target)) << "the hand points at its icon";
        for (const Rect& icon : seen.others) {
            EXPECT_FALSE(handBounds.Overlaps(icon)) << "the hand covers the icon at " << icon.x << ", " << icon.y;
        }
        if (!test.iconBeside) {
            // As far out from the side of its icon, shrunk with its rail, as the template stands it beside one at full
            // size: on a rail shrunk to fit, the note had stood off its icon over the room.
            const float scale = RectTransform::Of(*Driver::Find(HUDView::kLeftRailName)->GetTransform()).LocalScale().x;
            const float half = RectTransform::Of(*Driver::Find("QuestHUDIcon(Clone)")->GetTransform()).Width() / 2;
            EXPECT_NEAR(seen.note->AnchoredPosition().x, 116 - half * (1 - scale), 0.5f)
                << "the note moved off its icon";
            EXPECT_EQ(seen.note->AnchoredPosition().y, 0);
            EXPECT_EQ(seen.note->Width(), 310);
            EXPECT_NEAR(hand->AnchoredPosition().x, 64 * scale, 0.5f) << "the hand moved off its place beside the icon";
        }
    }
}

// On an upright phone the sweepstakes' note beside a lone column stands level with its icon, clear of the other rail,
// and so it does from the second column of a rail that wraps, whose icons are shrunk. Where even its narrowest would
// cover the other rail's icons, or split a word, as a long word did from the second column of a rail wrapped at full
// size, it stands under its icon at its full width, its tail at the icon.
TEST_F(HUDNoteOnTheRailsTest, TheSweepstakesNoteTooWideBesideItsIconStandsUnderIt) {
    struct Case {
        RailSeat seat;
        bool beside;
    };
    for (const Case& test : {Case{{"lone-column", 1'798'804'800, 30, "SweepstakesFTUEView"}, true},
                             Case{{"second-column", 1'798'804'800, 95, "SweepstakesFTUEView"}, true},
                             Case{{"long-word", 1'798'804'800, 95, "SweepstakesFTUEView", nullptr,
                                   "Tippe hier, dann bist du bei der Gewinnspielrunde dabei"},
                                  false}}) {
        SCOPED_TRACE(test.seat.name);
        const NoteOnTheRail seen = Seat(test.seat);
        ASSERT_TRUE(seen.note);
        ExpectClear(seen);
        EXPECT_GE(seen.note->Width(), 220) << "narrower than a few words";
        if (test.beside) {
            EXPECT_TRUE(Beside(seen.bubble, seen.target)) << "the note stands level with its icon";
            continue;
        }
        EXPECT_LT(seen.bubble.YMax(), seen.target.y) << "under its icon";
        EXPECT_EQ(seen.note->Width(), 310);
        const Rect tail =
            RectUtility::BoundsIn(*RectTransform::FindIn(*seen.note, "Tail"), RectTransform::Of(*HUDView::AtHome()));
        EXPECT_GE(tail.YMax(), seen.bubble.YMax()) << "the tail stands on the upper edge";
        EXPECT_TRUE(tail.Center().x > seen.target.x && tail.Center().x < seen.target.XMax()) << "under the icon";
    }
}

// On an upright phone the piggy bank's note, beside its icon low on the right rail, reached over the count on the
// shoulder of the room task list's button at the foot of the left rail: it stops short of it.
TEST_F(HUDNoteOnTheRailsTest, ThePiggyBanksNoteStopsShortOfTheButtonsAtTheFootOfTheLeftRail) {
    const NoteOnTheRail seen = Seat({"piggy-bank", 1'798'718'400, 60, "PiggyBankFTUEView", "piggy 120"});
    ASSERT_TRUE(seen.note);
    ExpectClear(seen);
    EXPECT_TRUE(Beside(seen.bubble, seen.target)) << "the note stands level with its icon";
}

} // namespace
} // namespace velmora::test
