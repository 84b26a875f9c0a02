#include "app/backend/Tracker.h"
#include "app/control/ApplicationController.h"
#include "app/state/SaveNow.h"
#include "config/player/PlayerLives.h"
#include "config/player/PlayerWallet.h"
#include "driver/PuzzleDriver.h"
#include "engine/core/Strings.h"
#include "messages/app/UserConfigMessage.h"
#include "platform/ads/PlaceholderAdScreen.h"
#include "puzzle/control/LevelMoves.h"
#include "store/StoreManagerCombined.h"
#include "store/shop/SmartCurrencyShopView.h"
#include "support/GameFixture.h"
#include "support/KillFrames.h"
#include "tools/debug/DebugLevels.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <regex>

namespace velmora::test {
namespace {

constexpr int kFirstUntaughtLevel = 5;
constexpr int kMaxLives = 5;
/// After the two bundle packs of the shop's short list.
constexpr size_t kFirstGemCell = 2;

enum class Payment { GemsInHand, GemsFromTheShop, Video };

/// One way by which a player out of moves goes on with the level.
struct ContinuePath {
    const char* name;
    Payment payment;
    int gemsBefore;
    /// What the player holds once the moves are given; the shop's packs depend on the server's offers.
    std::optional<int> gemsAfter;
};

void PrintTo(const ContinuePath& path, std::ostream* out) {
    *out << path.name;
}

constexpr ContinuePath kPaths[] = {
    {"moves for gems in hand", Payment::GemsInHand, 100, 10},
    {"moves for gems bought in the shop", Payment::GemsFromTheShop, 10, std::nullopt},
    {"moves for a video", Payment::Video, 0, 0},
};

/// What the level holds at the moment the player goes on with it.
struct Continued {
    std::string board;
    int moves = 0;
    int gems = 0;
};

class KillAfterContinueTest : public GameFixture, public testing::WithParamInterface<ContinuePath> {
protected:
    void SetUp() override {}

    /// Each launch has a backend of its own, as one server would soon refuse a client that makes so many accounts.
    static LaunchOptions Options(const ContinuePath& path, int frame) {
        LaunchOptions options = DefaultOptions();
        options.backend = "local";
        if (path.payment == Payment::Video) {
            options.settings.emplace("DEBUG_ENABLE_REWARDED_VIDEO", "1");
        }
        options.dataFolder /= Concat(ReplaceAll(path.name, " ", "-"), "-", frame);
        return options;
    }

    /// Logged in, with the store's products, and without the offers that the server makes of its own, which change the
    /// shop's cells.
    void LaunchLoggedIn(const LaunchOptions& options) {
        Launch(options);
        driver.WaitUntil([] { return Tracker::LoggedIn(); }, "the login");
        driver.WaitUntil([] { return !App::Store().Products().empty(); }, "the store's products");
        if (const Ptr<UserConfigMessage> config = App::State()->userConfig) {
            config->specialPack = 0;
            config->suggestedIapPrice = 0;
            config->gemSale = nullptr;
            config->noForcedAds = nullptr;
        }
    }

    /// The board and its goals, without the flow, which a resumed level begins anew.
    static std::string Board() {
        return std::regex_replace(PuzzleDriver::Describe(), std::regex(R"("flow":"[A-Za-z]+",)"), "");
    }

    /// Out of moves in a level that teaches nothing, with the path's gems.
    void RunOutOfMoves(const ContinuePath& path) {
        DebugLevels::SetLevel(kFirstUntaughtLevel);
        PressPlay(driver);
        driver.Tap("LevelStartDialogLandscape/Play");
        puzzle.WaitForLevelStart();
        puzzle.Settle();
        UserWallet().DebugSetGems(path.gemsBefore);
        SaveNow();
        LevelMoves::OfLevel().AddMovesToGame(1 - LevelMoves::OfLevel().MovesLeft());
        puzzle.PlayBot();
        driver.WaitFor("LevelLoseUpsellDialog");
        driver.Advance(1);
    }

    /// Takes the path as far as the frame on which the level has its new moves.
    Continued GoOn(const ContinuePath& path) {
        switch (path.payment) {
        case Payment::GemsInHand: driver.Tap("LevelLoseUpsellDialog/Buy"); break;
        case Payment::GemsFromTheShop: BuyGemsInTheShop(); break;
        case Payment::Video:
            driver.Tap("LevelLoseUpsellDialog/Watch");
            driver.Advance(PlaceholderAdScreen::kSeconds + 0.1);
            driver.Tap("PlaceholderAd/Close");
            break;
        }
        driver.WaitUntil([] { return LevelMoves::OfLevel().MovesLeft() > 0; }, "the moves");
        return {Board(), LevelMoves::OfLevel().MovesLeft(), UserWallet().Gems()};
    }

    /// The offer's Buy opens the shop, whose cheapest gem pack the sandbox sells; its thanks lead back to the level.
    void BuyGemsInTheShop() {
        driver.Tap("LevelLoseUpsellDialog/Buy");
        const Ref<GameObject> shop = driver.WaitFor("SmartCurrencyShopDialog");
        driver.Advance(1);
        const Ref<GameObject> cell = shop->GetComponent<SmartCurrencyShopView>()->Cells().at(kFirstGemCell);
        driver.TapAt(Driver::ScreenCentre(*cell->GetTransform()->Find("Buttons/Buy")->GetGameObject()));
        driver.WaitFor("SandboxPurchaseSheet");
        driver.Advance(1);
        driver.Tap("SandboxPurchaseSheet/Buy");
        driver.WaitFor("GemsPurchasedDialog");
        driver.Tap("GemsPurchasedDialog/Positive");
    }

    Continued ContinuedWithoutAKill(const ContinuePath& path) {
        LaunchLoggedIn(Options(path, -1));
        RunOutOfMoves(path);
        const Continued continued = GoOn(path);
        EXPECT_GT(continued.moves, 0);
        EXPECT_EQ(continued.gems, path.gemsAfter.value_or(continued.gems));
        return continued;
    }

    void KillAfter(const ContinuePath& path, int frame) {
        const LaunchOptions options = Options(path, frame);
        LaunchLoggedIn(options);
        RunOutOfMoves(path);
        const Continued continued = GoOn(path);
        driver.Step(frame);
        Kill();
        Start(options);
        driver.Advance(8);
        ASSERT_EQ(ApplicationController::Instance().State(), ApplicationControllerState::Game) << "the level was lost";
        EXPECT_EQ(LevelMoves::OfLevel().MovesLeft(), continued.moves);
        EXPECT_EQ(Board(), continued.board);
        EXPECT_EQ(UserWallet().Gems(), continued.gems);
        EXPECT_EQ(UserLives().Energy(), kMaxLives - 1) << "the level's life, once";
        std::filesystem::remove_all(options.dataFolder);
    }

    PuzzleDriver puzzle{driver};
};

// Each path is a test of its own, so that the paths run side by side.
TEST_P(KillAfterContinueTest, AKillAtAnyFrameAfterGoingOnResumesTheLevelWithTheMovesItGot) {
    const ContinuePath& path = GetParam();
    ContinuedWithoutAKill(path);
    for (const int frame : KillFrames()) {
        SCOPED_TRACE(Concat("killed ", frame, " frames after going on"));
        KillAfter(path, frame);
        if (HasFailure()) {
            return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Every, KillAfterContinueTest, testing::ValuesIn(kPaths), [](const auto& test) {
    std::string name = test.param.name;
    std::ranges::replace_if(name, [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
} // namespace velmora::test
