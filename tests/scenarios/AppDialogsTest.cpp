/*
 * Plays the settings, star rating, feedback and out-of-energy dialogs through taps, typing and the
 * back key in a running game. The results are read where the game puts them: in the saved
 * settings, the logged events, the callbacks given to the dialogs, and the wallet and lives.
 * Several tests let kDebounce pass between two taps, because the second would otherwise be
 * ignored.
 */
#include "app/dialogs/EnergyStoreViewController.h"
#include "app/dialogs/FeedbackView.h"
#include "app/dialogs/StarRatingViewController.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerSettings.h"
#include "config/player/PlayerWallet.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Sprite.h"
#include "messages/app/ClientEvent.h"
#include "render/pipeline/CoreRenderer.h"
#include "support/GameFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace velmora::test {
namespace {

class AppDialogs : public GameFixture {
protected:
    /// A tap right after another is ignored.
    static constexpr double kDebounce = 0.5;

    /// The second value of each event of the category.
    static std::vector<std::string> Toggled(std::string_view category) {
        // The values keep the order of the events, so a test can tell switching off and on again
        // from the reverse.
        std::vector<std::string> values;
        for (const Ptr<ClientEvent>& event : App::State()->events) {
            if (event->category == category) {
                values.push_back(event->data.at("d2"));
            }
        }
        return values;
    }

    // Call this only while the named object is on screen and has an Image with a sprite, since
    // each step uses the result of the one before directly.
    static std::string SpriteOf(std::string_view name) {
        return Driver::Find(name)->GetComponent<Image>()->GetSprite()->Name();
    }

    /// Shows the rating prompt and answers with what its handler got, or -1 while it has not been called.
    int Rate(const std::function<void()>& answer) {
        int stars = -1;
        const auto controller = New<StarRatingViewController>();
        // The handler writes to a local variable by reference, so Rate waits for the dialog to be
        // gone before it returns.
        controller->CompletionHandler = [&stars](int given) { stars = given; };
        controller->Present();
        driver.WaitFor("StarRatingDialog");
        answer();
        driver.WaitGone("StarRatingDialog");
        return stars;
    }
};

TEST_F(AppDialogs, TheSettingsSaveEverySwitchAndStopTheRoomsWhileUp) {
    driver.Tap("Settings");
    driver.WaitFor("SettingsDialog");
    // The rooms behind the dialog stop rendering while it is up, and must start again once it has
    // gone.
    EXPECT_TRUE(CoreRenderer::Paused());
    // The chat filter is a team chat's, and a player in no team has none.
    for (const char* absent : {"Profile", "GameNetwork", "ChatFilter"}) {
        EXPECT_FALSE(Driver::Find(Concat("SettingsDialog/", absent))) << absent;
    }
    // Haptics is switched twice and ends on, as it began, which logs "0" and then "1". Hints is
    // switched once and ends off. That leaves one changed and one unchanged setting to look for
    // after the restart.
    driver.Tap("SettingsDialog/Haptics/Toggle");
    driver.Tap("SettingsDialog/Hints/Toggle");
    driver.Tap("SettingsDialog/Haptics/Toggle");
    EXPECT_EQ(Toggled("haptics_toggled"), (std::vector<std::string>{"0", "1"}));
    EXPECT_FALSE(UserSettings().HintsEnabled());
    EXPECT_TRUE(UserSettings().HapticsEnabled());
    driver.Back();
    driver.WaitGone("SettingsDialog");
    EXPECT_FALSE(CoreRenderer::Paused());

    Launch();
    EXPECT_FALSE(UserSettings().HintsEnabled());
    driver.Tap("Settings");
    // The Off object is found only under a switch that is off, so the dialog has to show the saved
    // values and not just hold them.
    driver.WaitFor("SettingsDialog/Hints/Toggle/Off");
    EXPECT_FALSE(Driver::Find("SettingsDialog/Haptics/Toggle/Off"));
}

TEST_F(AppDialogs, TheStarRatingReportsTheStarsOnlyWhenRated) {
    EXPECT_EQ(Rate([this] {
                  // There is no Rate button until a star has been chosen.
                  EXPECT_FALSE(Driver::Find("StarRatingDialog/Rate"));
                  driver.Tap("Star3");
                  driver.Advance(kDebounce);
                  // Choosing the third star fills it and leaves the fourth empty.
                  EXPECT_THAT(SpriteOf("Star3"), testing::HasSubstr("filled"));
                  EXPECT_THAT(SpriteOf("Star4"), testing::HasSubstr("empty"));
                  driver.Tap("StarRatingDialog/Rate");
              }),
              3);
    // Five stars are chosen, yet Later reports 0. Because Rate starts from -1, a 0 also proves
    // that the handler was called.
    EXPECT_EQ(Rate([this] {
                  driver.Tap("Star5");
                  driver.Advance(kDebounce);
                  driver.Tap("StarRatingDialog/Later");
              }),
              0);
    // The back key counts as Later does: the two chosen stars are dropped and the handler gets 0.
    EXPECT_EQ(Rate([this] {
                  driver.Tap("Star2");
                  driver.Advance(kDebounce);
                  driver.Back();
              }),
              0);
}

TEST_F(AppDialogs, FeedbackIsWhatWasTypedOrNothingOnTheBackKey) {
    std::vector<std::string> answers;
    // Both dialogs append to the same list, so it shows the order of the answers and that each
    // dialog answered exactly once.
    const auto answer = [&answers](std::string text) { answers.push_back(text); };
    FeedbackView::Present(answer);
    driver.Tap("FeedbackDialog/Feedback");
    driver.Type("More cats");
    driver.Advance(kDebounce);
    driver.Tap("FeedbackDialog/Send");
    driver.WaitGone("FeedbackDialog");
    FeedbackView::Present(answer);
    driver.WaitFor("FeedbackDialog");
    driver.Advance(1);
    driver.Back();
    driver.WaitGone("FeedbackDialog");
    // Leaving with the back key still calls the callback, with an empty text, so a caller waiting
    // for an answer gets one.
    EXPECT_EQ(answers, (std::vector<std::string>{"More cats", ""}));
}

TEST_F(AppDialogs, ShortOfGemsWithPurchasesOnTheStoreStaysOpenForTheShop) {
    driver.Tap("PlayLevel");
    driver.Tap("LevelStartDialogLandscape/Close");
    // Sets the lives and gems directly, to amounts that the checks below can recognise as
    // untouched.
    UserLives().DebugSetEnergy(2);
    UserWallet().DebugSetGems(10);
    driver.Tap("Lives");
    driver.Tap("OutOfEnergyDialog/Refill");
    // Gives the dialog a second in which it could close, so that finding it afterwards means it
    // stayed open.
    driver.Advance(1);
    EXPECT_TRUE(Driver::Find("OutOfEnergyDialog"));
    // The refill did not go through: no life was added and no gem was spent.
    EXPECT_EQ(UserLives().Energy(), 2);
    EXPECT_EQ(UserWallet().Gems(), 10);
    EXPECT_FALSE(Driver::Find("OutOfEnergyDialog/SeasonPass"));
}

} // namespace
} // namespace velmora::test
