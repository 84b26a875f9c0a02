/*
 * Opens dialogs on a test stage and checks how they stack, close, answer and recover from errors.
 * Plain dialogs, messages with answers and the busy spinner are presented through their
 * controllers and pass through one queue, while the view manager tells which views are active and
 * in what order. The tests act through the driver's taps and Back, let the animations settle, and
 * read the views and the string in which callbacks leave their marks. Shorter steps of time catch
 * a dialog halfway through showing or hiding.
 */
#include "app/localization/LocalizationManager.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasPainter.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Strings.h"
#include "engine/templates/Template.h"
#include "engine/text/Text.h"
#include "ui/StageFixture.h"
#include "ui/dialogs/DialogBehaviours.h"
#include "ui/dialogs/DialogUnderlay.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/dialogs/ProcessingViewController.h"
#include "ui/text/LocalizableText.h"
#include "ui/views/ViewManager.h"

namespace velmora::test {

namespace {

constexpr char kMessage[] = "app/Dialogs/MessageDialog";
using Basic = BasicDialogViewController<MessageView>;

class Dialogs : public StageFixture {
protected:
    /// Its object takes the name.
    void Open(const std::string& name) {
        // The first callback sets the view up, the second runs when it has closed. Each name is
        // therefore added to heard in the order of closing.
        Basic::Present(
            kMessage, [name](Ref<MessageView> view) { view->GetGameObject()->SetName(name); },
            [this, name](Ref<MessageView>) { heard += name; });
        Settle();
    }

    void PressBack() {
        driver.Back();
        Settle();
    }

    /// The bottom one first, with "dim" for the underlay.
    static std::string Views() {
        return ReplaceAll(ViewManager::Main()->GetAllActiveViewNames(), "puzzle_ui/Dialog Underlay", "dim");
    }

    /// The dialogs that a player sees, bottom first: those that another stands over are faded out with their buttons.
    static std::string SeenDialogs() {
        std::vector<std::string> seen;
        for (const Ref<Dialog>& dialog : ViewManager::Main()->GetViewComponents<Dialog>()) {
            // Looks at the alpha as drawn, since a covered dialog remains an active view and would
            // still be listed by Views().
            if (DrawnAlpha(*dialog->GetTransform()) > 0) {
                seen.push_back(dialog->GetGameObject()->Name());
            }
        }
        return Join(seen, ", ");
    }

    // Has both answers, each leaving its own word in heard, so a double answer would read "nono"
    // or "yesyes".
    MessageOptions Question() {
        return {.negativeButtonText = "No",
                .confirmPositive = [this] { heard += "yes"; },
                .confirmNegative = [this] { heard += "no"; }};
    }

    // What the callbacks have reported so far, in order; tests with several cases empty it between
    // them.
    std::string heard;
};

TEST_F(Dialogs, OnlyTheTopOneIsSeenWithTheDimmingUnderItAndBackClosesOnlyThat) {
    for (const char* name : {"A", "B", "C"}) {
        Open(name);
    }
    // There is one underlay for the whole stack, and it moves to lie directly under the top
    // dialog.
    EXPECT_EQ(Views(), "A, B, dim, C");
    EXPECT_EQ(SeenDialogs(), "C") << "a dialog below shows no second title or close button beside the top one's";

    driver.TapAt(Vec2(10));
    Settle();
    EXPECT_EQ(Views(), "A, B, dim, C") << "a tap beside a plain dialog does nothing";

    // Four presses for three dialogs: the last finds nothing open and must change nothing, which
    // is why the empty pair stands twice.
    for (const auto& [left, seen] :
         {std::pair{"A, dim, B", "B"}, std::pair{"dim, A", "A"}, std::pair{"", ""}, std::pair{"", ""}}) {
        PressBack();
        EXPECT_EQ(Views(), left);
        EXPECT_EQ(SeenDialogs(), seen) << "the one below comes back as the top one closes";
    }
    EXPECT_EQ(heard, "CBA");
    EXPECT_FALSE(Queue().IsPresenting());
}

// A busy dialog is a spinner over the dialog that waits on it, such as the shop during a purchase: that one stays in
// sight under it.
TEST_F(Dialogs, ADialogUnderABusyDialogStaysInSight) {
    Open("Shop");
    ProcessingViewController::Present();
    Settle();
    EXPECT_EQ(SeenDialogs(), "Shop, app/Dialogs/ProcessingViewDialog");
    ProcessingViewController::Dismiss();
    Settle();
    EXPECT_EQ(SeenDialogs(), "Shop");
}

TEST_F(Dialogs, OneThatCannotBeMadeIsReportedAndLeavesTheQueueUsable) {
    // The first three ask for a prefab that does not exist, one for each kind of controller. The
    // last has a good prefab but throws while its view is set up, and is reported with the same
    // words.
    const std::function<void()> failures[] = {
        [] { Basic::Present("no/Such"); },
        [] { MessageViewController::Present({.prefabName = "no/Such"}); },
        [] { ProcessingViewController::Present("no/Such"); },
        [] { Basic::Present(kMessage, [](Ref<MessageView>) { throw std::runtime_error("broken"); }); },
    };
    for (const auto& present : failures) {
        present();
        Settle();
        const std::vector<std::string> reports = TakeExceptions();
        ASSERT_FALSE(reports.empty());
        EXPECT_TRUE(reports.back().starts_with("BasicDialogViewController missing prefab: ")) << reports.back();
        EXPECT_FALSE(Queue().IsPresenting());
        EXPECT_EQ(Views(), "");
    }
    // The busy dialog failed to open above, and that failure must not count as one already
    // showing.
    ProcessingViewController::Present();
    Settle();
    EXPECT_EQ(Views(), "dim, app/Dialogs/ProcessingViewDialog");
}

TEST_F(Dialogs, AThousandOpeningsLeaveNothingBehind) {
    auto openAndClose = [this](int round) {
        const Ref<MessageViewController> controller = MessageViewController::Present(Question());
        Advance(0.5);
        // Odd rounds close from code and even ones with Back, so both ways are tried five hundred
        // times.
        round % 2 ? controller->Dismiss() : driver.Back();
        // The reference turns false once the controller is destroyed, which shows that nothing
        // keeps it alive.
        return StepUntil([controller] { return !controller; });
    };
    // One round goes before the count, so that objects made on first use and then kept do not look
    // like a leak.
    ASSERT_TRUE(openAndClose(0));
    Settle();
    const int objects = GameObject::LiveCount();
    for (int round = 0; round < 1000; ++round) {
        ASSERT_TRUE(openAndClose(round)) << "the controller outlives its dialog in round " << round;
    }
    Settle();
    EXPECT_EQ(GameObject::LiveCount(), objects);
    EXPECT_EQ(Views(), "");
    EXPECT_FALSE(Queue().IsPresenting());
}

TEST_F(Dialogs, HidingWhileItShowsKeepsItsInputOffAndDismissesOnce) {
    Ref<MessageView> view;
    const auto controller = Basic::Present(
        kMessage, [&view](Ref<MessageView> made) { view = made; }, [this](Ref<MessageView>) { heard += "gone"; });
    // Stops partway through the show, so the dismissal meets an animation that is still running.
    Advance(0.2);
    controller->Dismiss();
    StepFrames(3);
    EXPECT_EQ(view->GetComponent<Dialog>()->DialogViewState(), ViewState::ViewStateHiding);
    EXPECT_FALSE(view->GetComponent<CanvasGroup>()->Interactable());
    // A second request to hide, made while the first is under way, must not run the closing
    // callback again: heard stays "gone" and not "gonegone".
    DialogUtil::FadeOutAndHide(view);
    Settle();
    EXPECT_EQ(heard, "gone");
    EXPECT_EQ(Views(), "");
}

TEST_F(Dialogs, BackDuringTheShowWaitsForItsEnd) {
    Basic::Present(kMessage);
    Advance(0.15);
    driver.Back();
    // The early Back changes nothing yet. It is remembered, and the dialog closes in the second
    // that follows without another press.
    EXPECT_EQ(ViewManager::Main()->GetViewComponent<Dialog>()->DialogViewState(), ViewState::ViewStateStarted);
    Advance(1);
    EXPECT_FALSE(Queue().IsPresenting());
}

TEST_F(Dialogs, AMessageIsAnsweredOnceAndBackNeverMeansYesToAQuestion) {
    MessageViewController::Present(Question());
    Settle();
    // The second Back arrives while the first is still closing the dialog, and must not add
    // another "no".
    driver.Back();
    PressBack();
    // Returns what was heard and empties it, so the next case starts from nothing.
    EXPECT_EQ(std::exchange(heard, ""), "no");

    MessageViewController::Present(Question());
    driver.Tap("Positive");
    // Taps the same spot again before a frame has settled the first tap; the button must still
    // exist here, as the result of Find is dereferenced.
    driver.TapAt(Driver::ScreenCentre(*Driver::Find("Positive")));
    Settle();
    EXPECT_EQ(std::exchange(heard, ""), "yes");

    MessageOptions notice = Question();
    // Without a negative button the message is a notice and no longer a question, so Back counts
    // as its positive answer.
    notice.negativeButtonText.clear();
    MessageViewController::Present(notice);
    Settle();
    PressBack();
    EXPECT_EQ(heard, "yes");
    EXPECT_EQ(Views(), "");
}

TEST_F(Dialogs, ThoseDismissedWhileLoadingNeverAppear) {
    // Present and Dismiss follow each other without a frame between them, so the view has had no
    // time to appear.
    MessageViewController::Present(Question())->Dismiss();
    ProcessingViewController::Present();
    ProcessingViewController::Dismiss();
    Settle();
    EXPECT_EQ(Views(), "");
    EXPECT_FALSE(Queue().IsPresenting());
}

TEST_F(Dialogs, TheBusyOneIsSingleAndSwallowsBack) {
    Open("A");
    ProcessingViewController::Present();
    ProcessingViewController::Present();
    Settle();
    ProcessingViewController::AddendText("1/2");
    // The second text takes the place of the first: the label ends in " 2/2" and not in " 1/2
    // 2/2".
    ProcessingViewController::AddendText("2/2");
    PressBack();
    EXPECT_EQ(Views(), "A, dim, app/Dialogs/ProcessingViewDialog");
    EXPECT_EQ(Driver::Find("ProcessingViewDialog")->GetComponentInChildren<Text>()->GetText(),
              Localize("PROCESSING:PROCESSING") + " 2/2");

    ProcessingViewController::Dismiss();
    Settle();
    // With the spinner gone, Back reaches dialog A again and closes it.
    PressBack();
    EXPECT_EQ(Views(), "");
}

TEST_F(Dialogs, AChangeOfLanguageRelabelsAnOpenOneButKeepsWhatCodeWrote) {
    MessageViewController::Present(Question());
    ProcessingViewController::Present();
    Settle();
    const Ref<Text> label = Driver::Find("ProcessingViewDialog")->GetComponentInChildren<Text>();
    const std::string english = label->GetText();

    LocalizationManager::Instance().sources.chosenLanguageCode = [] { return std::string("de"); };
    // Texts that come from a localisation key are looked up again, while the "No" given in the
    // options has no key and must stay as written.
    LocalizableText::RefreshAll();
    EXPECT_NE(label->GetText(), english);
    EXPECT_EQ(label->GetText(), Localize("PROCESSING:PROCESSING"));
    EXPECT_EQ(Driver::Find("Negative/Label")->GetComponent<Text>()->GetText(), "No");
}

// A long title widens its ribbon before its letters shrink, but never past the close button or the panel's edge.
TEST_F(Dialogs, ALongTitleWidensItsRibbonWithinThePanel) {
    const auto ribbonFor = [this](const std::string& header, const std::string& prefab) {
        MessageViewController::Present({.header = header, .prefabName = prefab});
        Settle();
        const Ref<GameObject> ribbon = Driver::Find("Header");
        const Ref<Text> title = ribbon->GetComponentInChildren<Text>();
        // The second value is the laid-out font size over the size asked for: 1 means untouched,
        // while 36 in place of 40 would give 0.9.
        const std::pair widthAndShrink{ribbon->GetComponent<RectTransform>()->Width(),
                                       title->GetLayout().FontSize() / title->FontSize()};
        // Closes the dialog before returning, so that the next call's search for "Header" finds
        // its own ribbon.
        PressBack();
        return widthAndShrink;
    };
    const auto [shortWidth, shortShrink] = ribbonFor("Hi", "app/Dialogs/MessageDialog");
    const auto [longWidth, longShrink] = ribbonFor("Something went wrong", "app/Dialogs/MessageDialog");
    const auto [bareWidth, bareShrink] = ribbonFor("Something went wrong", "app/Dialogs/ErrorDialog");
    // A short title keeps the ribbon at 490. A long one may take it to 512 beside a close button,
    // or to 580 without one.
    EXPECT_FLOAT_EQ(shortWidth, 490);
    EXPECT_FLOAT_EQ(shortShrink, 1);
    EXPECT_GT(longWidth, shortWidth);
    EXPECT_LE(longWidth, 512) << "the close button stays clear of the title";
    EXPECT_GT(bareWidth, longWidth) << "without a close button the ribbon may reach the panel's edge";
    EXPECT_LE(bareWidth, 580);
    EXPECT_GE(bareShrink, 0.9f);
}

TEST_F(Dialogs, AUniqueOneIsRefusedUntilTheFirstHasGone) {
    // The second round shows that a closed dialog no longer blocks its successor.
    for (int round = 0; round < 2; ++round) {
        Basic::PresentUnique(kMessage);
        Basic::PresentUnique(kMessage);
        Settle();
        EXPECT_EQ(ViewManager::Main()->GetViewComponents<Dialog>().size(), 1u);
        PressBack();
    }
}

TEST_F(Dialogs, ASceneLoadEmptiesTheQueueAndHoldsItUntilItIsInitialised) {
    Open("A");
    Scenes::LoadNow("kit/Stage", LoadSceneMode::Single);
    EXPECT_FALSE(Queue().IsPresenting());
    Open("B");
    Open("C");
    // B and C are accepted but held back, since the scene load has left the queue waiting for
    // Initialize().
    EXPECT_EQ(Views(), "");

    Queue().Initialize();
    Settle();
    // The one asked for last comes first, and B appears only after C has closed.
    EXPECT_EQ(Views(), "dim, C");
    PressBack();
    Settle();
    EXPECT_EQ(Views(), "dim, B");
}

TEST_F(Dialogs, ALaterFullScreenFadeTakesOverFromADestroyedOne) {
    const auto fade = Template::FromXml("<Rect view='FullScreenFade TweenController' _tweenController='.'/>");
    DestroyImmediate(Instantiate(fade));
    // With the only fade destroyed there is nothing to animate, so the duration returned is 0.
    EXPECT_EQ(FullScreenFade::FadeIn(), 0);

    const Ref<GameObject> second = Instantiate(fade);
    EXPECT_EQ(FullScreenFade::FadeIn(), 0.25f);
    EXPECT_TRUE(second->ActiveSelf());
    // FadeOut returns its own length, so this waits a little past the end, when the fade has
    // switched its object off.
    Advance(FullScreenFade::FadeOut() + 0.1);
    EXPECT_FALSE(second->ActiveSelf());
}

} // namespace

} // namespace velmora::test
