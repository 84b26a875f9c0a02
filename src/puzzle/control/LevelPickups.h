#pragma once

#include "core/collections/HubPart.h"
#include "puzzle/PuzzleFwd.h"

#include <string>

namespace velmora {

class GameController;

/// What the running level lets the player pick up besides its goal: an event's tickets, the tiles of the colour that a
/// board collects, VIP tickets and the currencies of the matches and the tournament. Each is counted at once and flies
/// to its counter on the level's screen.
class LevelPickups : public HubPart<GameController> {
public:
    explicit LevelPickups(GameController& level) : HubPart(level) {}

    /// The running level's pickups, which reaching needs this header alone; throws when there is no game scene.
    static LevelPickups& OfLevel();

    /// An empty image path means that the level collects no tickets.
    void SetUp(const std::string& ticketImagePath, float ticketProbability, TileColor collectColor);

    bool CollectTickets() const { return !_ticketImagePath.empty(); }
    const std::string& TicketImagePath() const { return _ticketImagePath; }
    float TicketProbability() const { return _ticketProbability; }
    bool CollectColoredTiles() const { return _collectColor != TileColor::None; }
    TileColor CollectColor() const { return _collectColor; }
    std::string ColoredTileImagePath() const;
    bool CollectVIPTickets() const;
    bool CollectPVPCurrency() const { return true; }
    bool CollectGDTCurrency() const { return true; }

    /// The tickets when `isPrimary`, else the tiles of the collected colour.
    void AddCollectionItems(Vec3 startPosition, float delay, int count, bool isPrimary);
    void AddVIPTickets(Vec3 startPosition, float delay, int count);
    void AddPVPCurrency(Vec3 startPosition, float delay, int count);
    void AddGDTCurrency(Vec3 startPosition, float delay, int count);

private:
    std::string _ticketImagePath;
    float _ticketProbability = 0;
    TileColor _collectColor = TileColor::None;
};

} // namespace velmora
