/*
 * Counts pickups and flies them to their counters on the level's screen. Each Add method picks a
 * constant Pickup row and an image, then hands both to Collect, which does the work for all kinds.
 * The total rises at once, while a second in-flight count rises with it and falls again as the
 * flight lands, so the difference between the two is what has already arrived.
 */
#include "puzzle/control/LevelPickups.h"

#include "engine/canvas/RectTransform.h"
#include "puzzle/animations/flights/BoardAnimationCurrencyCollect.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/CurrencyDrops.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/screen/PuzzleView.h"
#include "puzzle/screen/PuzzleViewController.h"

namespace velmora {
namespace {

/// A kind of pickup: where it is counted, and where it flies.
struct Pickup {
    // Pointers to members let one routine serve every kind: a row names the two state fields to
    // change and the view's methods to call. A new kind needs a row and an Add method, not another
    // copy of Collect.
    int BoardLevelState::* count;
    int BoardLevelState::* inFlight;
    const char* templatePath;
    Ref<RectTransform> (PuzzleView::*flyTarget)() const;
    // Null for kinds whose counter needs no call to show it.
    void (PuzzleView::*showCounter)() = nullptr;
};

constexpr Pickup kTicket{&BoardLevelState::collectionItems, &BoardLevelState::collectionItemsInFlight,
                         "puzzle_ui/FlyingLimitedTimeCurrency", &PuzzleView::TicketFlyTarget};
constexpr Pickup kColoredTile{&BoardLevelState::secondaryCollectionItems,
                              &BoardLevelState::secondaryCollectionItemsInFlight, "puzzle_ui/FlyingLimitedTimeCurrency",
                              &PuzzleView::SecondaryCollectionFlyTarget};
constexpr Pickup kVIPTicket{&BoardLevelState::vipTickets, &BoardLevelState::vipTicketsInFlight,
                            "puzzle_ui/FlyingVIPTicket", &PuzzleView::VIPTicketFlyTarget, &PuzzleView::ShowVIPTicket};
constexpr Pickup kPVPCurrency{&BoardLevelState::pvpCurrency, &BoardLevelState::pvpCurrencyInFlight,
                              "puzzle_ui/FlyingPVPCurrency", &PuzzleView::PVPCurrencyFlyTarget,
                              &PuzzleView::ShowPVPTicket};
constexpr Pickup kGDTCurrency{&BoardLevelState::gdtCurrency, &BoardLevelState::gdtCurrencyInFlight,
                              "puzzle_ui/FlyingGDTCurrency", &PuzzleView::GDTCurrencyFlyTarget,
                              &PuzzleView::ShowGDTTicket};

// Counts first and animates second, so the total is right even if no flight can be shown. For
// example, a pickup of 3 adds 3 to both fields, and its landing takes 3 off the in-flight field
// alone.
void Collect(GameController& game, const Pickup& pickup, const std::string& image, Vec3 start, float delay, int count) {
    game.State().*pickup.count += count;
    game.State().*pickup.inFlight += count;

    const Ptr<PuzzleViewController> screen = game.GetPuzzleViewController();
    // The screen and its view may both be missing; view is then null and the pickup lands without
    // a flight.
    const Ref<PuzzleView> view = screen ? screen->GetPuzzleView() : nullptr;
    const Action<> showCounter = [view, show = pickup.showCounter] {
        if (view && show) {
            (*view.*show)();
        }
    };
    const Action<> land = Bind(&game, [&game, inFlight = pickup.inFlight, count] {
        // Flights overlap, so a landing takes off its own share: with 2 and 1 under way, the first
        // to land leaves 1. The floor at 0 keeps the field from going negative.
        game.State().*inFlight = std::max(0, game.State().*inFlight - count);
        GameController::TriggerPuzzleGameUpdated();
    });
    // The target is asked for at each pickup, and may be null even when there is a view.
    if (const Ref<RectTransform> target = view ? (*view.*pickup.flyTarget)() : nullptr) {
        game.Animations().AddNonblockingAnimation(
            BoardAnimationCurrencyCollect::Create(start, target, delay, pickup.templatePath, image, showCounter, land));
    } else {
        // Without a flight, both callbacks run here in turn. Leaving out land would keep the
        // amount in flight and skip the update that tells listeners of it.
        showCounter();
        land();
    }
}

} // namespace

void LevelPickups::SetUp(const std::string& ticketImagePath, float ticketProbability, TileColor collectColor) {
    _ticketImagePath = ticketImagePath;
    _ticketProbability = ticketProbability;
    _collectColor = collectColor;
}

std::string LevelPickups::ColoredTileImagePath() const {
    // For a colour numbered 3 this gives puzzle/game_pieces/normal/type3_ui. With no colour
    // collected the path is empty.
    return CollectColoredTiles() ? Format("puzzle/game_pieces/{0}{1}_ui", "normal/type", ColorNumber(_collectColor))
                                 : "";
}

// Asked of CurrencyDrops on each call, whereas tickets and coloured tiles follow what SetUp
// stored.
bool LevelPickups::CollectVIPTickets() const {
    return CurrencyDrops::Collects(TilePropertyType::VIPTicket);
}

void LevelPickups::AddCollectionItems(Vec3 startPosition, float delay, int count, bool isPrimary) {
    // The flag selects both the row and the image, which must stay paired: the two rows share a
    // flight template, so the image and the target tell them apart.
    Collect(Owner(), isPrimary ? kTicket : kColoredTile, isPrimary ? TicketImagePath() : ColoredTileImagePath(),
            startPosition, delay, count);
}

void LevelPickups::AddVIPTickets(Vec3 startPosition, float delay, int count) {
    Collect(Owner(), kVIPTicket, CurrencyDrops::Picture(TilePropertyType::VIPTicket, "ui/icons/star"), startPosition,
            delay, count);
}

void LevelPickups::AddPVPCurrency(Vec3 startPosition, float delay, int count) {
    Collect(Owner(), kPVPCurrency, CurrencyDrops::Picture(TilePropertyType::PVPCurrency, "ui/icons/coin"),
            startPosition, delay, count);
}

void LevelPickups::AddGDTCurrency(Vec3 startPosition, float delay, int count) {
    Collect(Owner(), kGDTCurrency, CurrencyDrops::Picture(TilePropertyType::GDTCurrency, "ui/icons/coin"),
            startPosition, delay, count);
}

} // namespace velmora
