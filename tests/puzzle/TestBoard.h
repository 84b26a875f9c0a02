#pragma once

#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"

namespace velmora::test {

using Rows = std::vector<std::string>;

/// A board laid out by hand, in a scene with the controllers but with no state machine, goal or screen running.
///
/// A digit is a piece of that colour, '.' an empty cell and '#' a blocked one. Specials have colour 1: '-' and '|' are
/// the blasters, 'b' the bomb, 'q' the square bomb and '*' the rainbow.
class TestBoard {
public:
    /// Making another board replaces this one. `level` supplies all but the ruleset and the cells.
    TestBoard(Ruleset ruleset, const Rows& rows, Ptr<PuzzleMessage> level = New<PuzzleMessage>());

    BoardController& Controller() const;
    PuzzleBoard& Board() const { return Controller().Board(); }
    MatchFinder& Finder() const { return Board().GetMatchFinder(); }
    Ref<Slot> At(int x, int y) const { return Board().SlotAt(x, y); }

    void AddProperty(int x, int y, SlotPropertyType type, const Ptr<ProtobufMessage>& settings = nullptr) const;

    /// The board with an 'x' on each of the slots and a '.' on every other.
    template <class Slots>
    Rows Mark(const Slots& slots) const {
        Rows rows(Board().Height(), std::string(Board().Width(), '.'));
        for (const Ref<Slot>& slot : slots) {
            rows[slot->Y][slot->X] = 'x';
        }
        return rows;
    }
};

} // namespace velmora::test
