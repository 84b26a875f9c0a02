/*
 * Sets up a real board controller from rows of characters, without playing a level. The scene is
 * built once and kept, and each new TestBoard loads its own level into it. A TestBoard holds no
 * state: its accessors go through the GameController singleton, so an older one sees the newest
 * board.
 */
#include "puzzle/TestBoard.h"

#include "engine/scene/GameObject.h"
#include "puzzle/board/TileFactory.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/slots/SlotPropertyFactory.h"

namespace velmora::test {

namespace {

// The root stays inactive until both controllers and the tagged objects are there, then all are
// switched on together.
void MakeScene() {
    const Ref<GameObject> root = GameObject::Create("Puzzle");
    root->SetActive(false);
    const auto addTagged = [&](const char* name) {
        const Ref<GameObject> object = GameObject::Create(name, root->GetTransform());
        object->SetTag(name);
        return object;
    };
    for (const char* name : {"Board", "Slots", "BoardItems"}) {
        addTagged(name);
    }
    const Ref<GameObject> board = addTagged("BoardController");
    board->AddComponent<PuzzleBoard>();
    board->AddComponent<BoardController>();
    const Ref<GameObject> game = addTagged("GameController");
    game->AddComponent<PuzzleGame>();
    game->AddComponent<GameController>();
    root->SetActive(true);
}

// Answers null for '.', '#' and any other unknown character, which leaves the cell without a
// piece.
Ptr<TileMessage> TileFor(char cell) {
    static const std::map<char, SpecialTileType> specials{
        {'-', SpecialTileType::RowBlaster}, {'|', SpecialTileType::ColumnBlaster}, {'b', SpecialTileType::Bomb},
        {'q', SpecialTileType::SquareBomb}, {'*', SpecialTileType::TypeDestroyer},
    };
    if (specials.contains(cell)) {
        return TileMessage::Special(specials.at(cell), TileColor::Color1);
    }
    return std::isdigit(cell) ? TileMessage::Colored(static_cast<TileColor>(cell - '0')) : nullptr;
}

} // namespace

// Changes the caller's message in place. The rows must not be empty, and each must be at least as
// long as the first, which sets the width.
TestBoard::TestBoard(Ruleset ruleset, const Rows& rows, Ptr<PuzzleMessage> level) {
    if (!GameController::IsInstantiated()) {
        MakeScene();
    }
    level->ruleset = ruleset;
    level->width = static_cast<int>(rows.front().size());
    level->height = static_cast<int>(rows.size());
    level->slots.clear();
    level->slotGenerators = {New<SlotGeneratorMessage>()};
    level->FixDeserialization();
    if (!level->goal) {
        level->goal = New<LevelGoalMessage>();
    }
    // The configuration is set from the level before the controller builds the board from it.
    PuzzleConfig::OnEnterGame(*level);
    Controller().SetupForLevel(level);

    for (const Ref<Slot>& slot : Board().AllSlots()) {
        const char cell = rows[slot->Y][slot->X];
        slot->SetType(cell == '#' ? SlotType::Blocked : SlotType::Normal);
        if (const Ptr<TileMessage> tile = TileFor(cell)) {
            Board().GetTileFactory().Create(tile, slot);
        }
    }
}

BoardController& TestBoard::Controller() const {
    return GameController::Instance().GetBoardController();
}

void TestBoard::AddProperty(int x, int y, SlotPropertyType type, const Ptr<ProtobufMessage>& settings) const {
    At(x, y)->AddProperty(type, SlotPropertyFactory::SlotPropertyForProtobufMessage(type, settings));
}

} // namespace velmora::test
