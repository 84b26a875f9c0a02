#include "seasonpass/SeasonPassManager.h"

#include "app/App.h"
#include "config/player/AppUser.h"
#include "core/collections/Contributions.h"
#include "game/dialogs/LevelWinRows.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "messages/puzzle/AppBoardLevelState.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/LevelHooks.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/screen/BoardWinItems.h"
#include "store/OrderCredits.h"

#include <limits>

namespace velmora {

namespace {

Global<SeasonPassManager> instance;

// TODO(season-pass): unlock the premium track of the running pass.
bool CreditSeasonPass(const CreditedOrder&) {
    App::User().PurchaseNonGemItem();
    return true;
}

constexpr int kMinLevel = 41;

void LevelWon(const LevelResult& result) {
    SeasonPassManager& passes = SeasonPassManager::Instance();
    if (const Ptr<SeasonPassEventMessage> pass = passes.GetActiveEvent(); pass && result.puzzle->level >= kMinLevel) {
        passes.LevelWon(*pass, result.puzzle->level, IsHardLevel(*result.puzzle));
    }
}

// TODO(season-pass): the pass's own points picture.
ForfeitedCurrency ForfeitedPoints(const LevelResult& level) {
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    const PuzzleMessage& puzzle = *level.puzzle;
    const int points = pass ? SeasonPassManager::GetPointsForLevel(*pass, puzzle.level, IsHardLevel(puzzle), false) : 0;
    return {points, "featureArt/seasonpass/seasonpass_points_icon", "MULTI_WARNING_UPSELL:CURRENCY_SEASON_POINTS",
            "MULTI_WARNING_UPSELL:CURRENCY_SEASON_POINTS"};
}

BoardWinItem PointsForLevel(const PuzzleMessage& puzzle) {
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    if (!pass) {
        return {};
    }
    // TODO(season-pass): the points to the pass's next milestone; until then the tooltip only opens when tapped.
    return {SeasonPassManager::GetPointsForLevel(*pass, puzzle.level, IsHardLevel(puzzle), false),
            std::numeric_limits<int>::max()};
}

int WonPoints(const LevelResult& level) {
    const Ptr<SeasonPassEventMessage> pass = SeasonPassManager::Instance().GetActiveEvent();
    const PuzzleMessage& puzzle = *level.puzzle;
    return pass ? SeasonPassManager::GetPointsForLevel(*pass, puzzle.level, IsHardLevel(puzzle), true) : 0;
}

} // namespace

SeasonPassManager& SeasonPassManager::Instance() {
    return *instance;
}

bool SeasonPassManager::IsSeasonActive(int /*seasonId*/) const {
    return false;
}

Ptr<SeasonPassEventMessage> SeasonPassManager::GetActiveEvent() const {
    return nullptr;
}

void SeasonPassManager::LevelWon(const SeasonPassEventMessage&, int, bool) {}

int SeasonPassManager::GetPointsForLevel(const SeasonPassEventMessage&, int, bool, bool) {
    return 0;
}

bool SeasonPassManager::IsDeluxe(const SeasonPassEventMessage&) {
    return false;
}

bool SeasonPassManager::IsPurchased(const SeasonPassEventMessage&, RewardType) {
    return false;
}

bool SeasonPassManager::HasGemReward(const SeasonPassEventMessage&, RewardType) {
    return false;
}

int SeasonPassManager::GetInitialMaxEnergyAmount(const SeasonPassEventMessage&, RewardType) {
    return 0;
}

Ptr<RewardItemMessage> SeasonPassManager::GetInitialMaxEnergyReward(const SeasonPassEventMessage&, RewardType) {
    return nullptr;
}

std::string SeasonPassManager::Name(const SeasonPassEventMessage&) {
    return {};
}

Ptr<Theme> SeasonPassManager::GetRewardsTheme(RewardType) {
    return nullptr;
}

void SeasonPassManager::PresentSeasonPassPremiumInfoView(const Ptr<SeasonPassEventMessage>&, const std::string&,
                                                         Action<PurchaseType>) {}

void SeasonPassManager::PresentSeasonPassView() {}

CONTRIBUTE(LevelHooks, 300, "season pass", {.won = &LevelWon});

// TODO(season-pass): SeasonPassManager::EnrollInExperiments, offline (AppSteps) and after each won level (LevelHooks).

// TODO(season-pass): the "seasonPass" rows, in the analytics rows (AnalyticsRows).

// TODO(season-pass): SeasonPassManager::Reset with the content's caches (ContextSteps).

CONTRIBUTE(CurrencyLoseWarnings, 400, "season pass", {.forfeited = &ForfeitedPoints});

CONTRIBUTE(LevelWinRows, 800, "season pass", {.row = "SeasonPass", .amount = &WonPoints});

CONTRIBUTE(BoardWinItems, 100, "season pass", {.place = "seasonPass", .forLevel = &PointsForLevel});

// TODO(season-pass): the thanks for a bought pass; until its view is built the purchase shows nothing, and never a
// dialog of no gems.
CONTRIBUTE(OrderCredits, 300, "season pass",
           {.kind = StoreProductType::SeasonPass,
            .credit = &CreditSeasonPass,
            .thank = [](const std::string&, const std::string&, const Action<>& next) { next.InvokeIfSet(); }});

} // namespace velmora
