/*
 * Tests moving an account between devices with a typed code, and the code that confirms a
 * deletion. The typing tests call the static checks and formatters directly. The flow tests launch
 * the game against a local backend, with one data folder per device, so a code shown on one launch
 * can be entered on the next. The helpers look up the dialog's active page and its labels anew on
 * each call, and the tests wait on these because the codes and answers arrive some time after the
 * page opens.
 */
#include "app/backend/Tracker.h"
#include "app/localization/LocalizationManager.h"
#include "backend/Backend.h"
#include "core/extensions/GameObjectExtensions.h"
#include "engine/core/Strings.h"
#include "engine/text/InputField.h"
#include "engine/text/Text.h"
#include "hud/transfer/TransferAccountDialog.h"
#include "support/GameFixture.h"
#include "ui/dialogs/MessageViewController.h"
#include "ui/text/fonts/FontController.h"
#include "ui/views/ViewManager.h"

namespace velmora::test {
namespace {

// An inserted value of 0 means that the letter is refused. The limit of twelve counts letters and
// not spaces: "BCDF HJKL MNP" is 13 characters long but holds 11 letters, so Q still fits as the
// twelfth, while R after the full "BCDFHJKLMNPQ" does not.
TEST(TransferCodeTyping, TakesTheCodesLettersInUpperCaseAndRefusesTheRest) {
    struct Case {
        std::string text;
        char32_t typed;
        char32_t inserted;
    };
    const std::vector<Case> cases = {
        {"", U'b', U'B'},
        {"BCD", U'q', U'Q'},
        {"BCDF ", U' ', U' '},
        {"", U'a', 0},
        {"", U'G', 0},
        {"", U'7', 0},
        {"", U'é', 0},
        {"BCDFHJKLMNP", U'Q', U'Q'},
        {"BCDFHJKLMNPQ", U'R', 0},
        {"BCDF HJKL MNP", U'Q', U'Q'},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TransferAccountNewDeviceView::ValidateInput(c.text, 0, c.typed), c.inserted)
            << c.text << " + " << static_cast<uint32_t>(c.typed);
    }
}

// Grouping needs the full twelve letters, so eleven come back unchanged. 299 seconds are 4 × 60 +
// 59, shown as "4:59", and no time left is shown as a dash.
TEST(TransferCodeTyping, ShowsTwelveLettersInGroupsAndTheTimeLeftInMinutes) {
    EXPECT_EQ(TransferAccountDialog::FormatCode("BCDFHJKLMNPQ"), "BCDF HJKL MNPQ");
    EXPECT_EQ(TransferAccountDialog::FormatCode("BCDFHJKLMNP"), "BCDFHJKLMNP");
    EXPECT_EQ(TransferAccountDialog::RemainingTimeText(299), "4:59");
    EXPECT_EQ(TransferAccountDialog::RemainingTimeText(59), "0:59");
    EXPECT_EQ(TransferAccountDialog::RemainingTimeText(0), "-");
}

/// Two data folders, each a device, against one backend.
class TransferAccountFlow : public GameFixture {
protected:
    void SetUp() override { OnDevice("old"); }

    // Launches the game again with the device's own folder but the same server, which is what lets
    // a second device redeem the first one's code.
    void OnDevice(const std::string& device) {
        LaunchOptions options = DefaultOptions();
        options.dataFolder = _folder / device;
        options.backend = Concat("http://127.0.0.1:", _server.Port());
        Launch(options);
    }

    Ref<TransferAccountDialog> OpenDialog() {
        TransferAccountDialog::CreateAndShow();
        driver.WaitFor("Intro");
        return ViewManager::Main()->GetViewComponent<TransferAccountDialog>();
    }

    // Fetches the page from the dialog on screen at the time of the call, so a waiting condition
    // can use it without holding on to an older page.
    template <class Page>
    static Ref<Page> Shown() {
        return ViewManager::Main()->GetViewComponent<TransferAccountDialog>()->ActiveView().template As<Page>();
    }

    // A missing label gives an empty text, so a wait can poll for it. A label that is found must
    // carry a FontController.
    static std::string Text(const Ref<Component>& page, std::string_view name) {
        const Ref<GameObject> found = FindRecursively(page->GetGameObject(), name);
        return found ? found->GetComponent<FontController>()->GetText() : "";
    }

    // Waits for the code's text and for the "Online" mark as well, since the text alone is not
    // enough to go on. The page shows the code in groups, so the spaces are taken out to leave the
    // bare letters.
    std::string ShownTransferCode() {
        OpenDialog()->GoToOldDeviceView();
        driver.WaitUntil(
            [] {
                return !Text(Shown<TransferAccountOldDeviceView>(), "Code").empty() &&
                       FindRecursively(Shown<TransferAccountOldDeviceView>()->GetGameObject(), "Online")->ActiveSelf();
            },
            "the code");
        std::string code = Text(Shown<TransferAccountOldDeviceView>(), "Code");
        std::erase(code, ' ');
        return code;
    }

    // Counts message views by a part of their object's name, so another message dialog on screen
    // would count too.
    static int RestartDialogs() {
        return static_cast<int>(std::ranges::count_if(
            ViewManager::Main()->GetViewComponents<MessageView>(), [](const Ref<MessageView>& view) {
                return view->GetGameObject()->Name().find("MessageDialog") != std::string::npos;
            }));
    }

private:
    // Must stay declared before the server, whose paths are built from it: members are initialised
    // in the order of their declaration.
    const Files::Path _folder = DefaultOptions().dataFolder;
    backend::Backend _server{{.databaseFile = _folder / "server.sqlite", .contentFolder = _folder / "remote"}};
};

TEST_F(TransferAccountFlow, ACodeTypedOnTheNewDeviceTakesTheAccountAndOffersARestart) {
    const std::string code = ShownTransferCode();
    // Stops the test on a short code, because the substr(4) below throws when there are fewer than
    // four letters.
    ASSERT_EQ(code.size(), 12u);

    OnDevice("new");
    OpenDialog()->GoToNewDeviceView();
    driver.Tap("Code");
    // Types the code in lower case with one space after the fourth letter, so the comparison below
    // covers both the change to upper case and the removal of the space.
    driver.Type(Concat(ToLower(code.substr(0, 4)), " ", ToLower(code.substr(4))));
    EXPECT_EQ(Shown<TransferAccountNewDeviceView>()->UserInputCode(), code);
    driver.Tap("Submit");
    driver.WaitUntil([] { return RestartDialogs() == 1; }, "the restart dialog");
    EXPECT_FALSE(Tracker::IsEnabled());
}

TEST_F(TransferAccountFlow, AWrongCodeShowsTheServersWordsInTheErrorColour) {
    OpenDialog()->GoToNewDeviceView();
    driver.Tap("Code");
    driver.Type("BCDFHJKLMNPQ");
    driver.Tap("Submit");
    const Ref<TransferAccountNewDeviceView> page = Shown<TransferAccountNewDeviceView>();
    driver.WaitUntil([&] { return FindRecursively(page->GetGameObject(), "Error")->ActiveSelf(); }, "the error");
    EXPECT_EQ(Text(page, "Message"), Localize("TRANSFER_ACCOUNT:INVALID_CODE"));
}

TEST_F(TransferAccountFlow, TheDeletionCodeMustBeTypedBackBeforeItCanBeSent) {
    OpenDialog()->GoToDeleteAccountView();
    // The deletion code stays 0 until it is there, so the wrong code below must not be worked out
    // before this.
    driver.WaitUntil([] { return Shown<TransferAccountDeleteAccountView>()->DeletionCode() != 0; }, "the code");
    const Ref<TransferAccountDeleteAccountView> page = Shown<TransferAccountDeleteAccountView>();
    const Ref<InputField> field = FindRecursively(page->GetGameObject(), "Confirm")->GetComponent<InputField>();
    const Ref<GameObject> submit = FindRecursively(page->GetGameObject(), "Submit");
    const int code = page->DeletionCode();
    // Picks a neighbouring number that keeps four digits: 4321 gives 4320, but 1000 gives 1001,
    // because 999 would count as unfinished typing and not as a wrong code.
    const std::string wrong = std::to_string(code == 1000 ? 1001 : code - 1);

    // Three digits are still incomplete, so sending stays hidden but the text is not yet coloured
    // as an error.
    field->SetText(wrong.substr(0, 3));
    EXPECT_FALSE(submit->ActiveSelf());
    EXPECT_NE(field->TextComponent()->GetColor(), Color::FromBytes(216, 64, 47));
    field->SetText(wrong);
    EXPECT_FALSE(submit->ActiveSelf());
    EXPECT_EQ(field->TextComponent()->GetColor(), Color::FromBytes(216, 64, 47));
    field->SetText(Format("{0:0000}", code));
    EXPECT_TRUE(submit->ActiveSelf());
}

} // namespace
} // namespace velmora::test
