/*
 * Each ruleset gets an ordered list of shapes, written as offsets from an anchor cell, and a match
 * is tested by trying its slots as the anchor. The lists are built on first request and kept.
 * Their order carries meaning: small shapes fit inside larger ones, so the larger must come first
 * to be recognized.
 */
#include "puzzle/matching/MatchPattern.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/matching/Match.h"

namespace velmora {

namespace {

using Shapes = std::vector<std::vector<IntVector2>>;

/// The shapes that make one kind of special.
struct Family {
    // The enum passed in chooses the constructor, and the other kind keeps its None, so a family
    // makes either a tile special or a slot special.
    Family(SpecialTileType type, Shapes shapes) : type(type), shapes(std::move(shapes)) {}
    Family(SpecialSlotType slotType, Shapes shapes) : slotType(slotType), shapes(std::move(shapes)) {}

    SpecialTileType type = SpecialTileType::None;
    SpecialSlotType slotType = SpecialSlotType::None;
    Shapes shapes;
};

// Flattens the families without sorting, so the order in the lists below is the order of trial.
std::vector<MatchPattern> InOrder(std::initializer_list<Family> families) {
    std::vector<MatchPattern> patterns;
    for (const Family& family : families) {
        for (const std::vector<IntVector2>& offsets : family.shapes) {
            patterns.push_back({offsets, family.type, family.slotType});
        }
    }
    return patterns;
}

/// A run of three across and a run of three down that meet at the anchor: every L, T and plus.
Shapes Crossings() {
    // Each pair holds the other two cells of a run whose anchor is its last, middle or first cell.
    // Three across times three down give nine shapes: four corners, four tees and one plus. {1, 2}
    // across with {-1, 1} down is a tee lying on its side.
    constexpr std::pair<int, int> kArms[] = {{-1, -2}, {-1, 1}, {1, 2}};
    Shapes shapes;
    for (const auto& across : kArms) {
        for (const auto& down : kArms) {
            shapes.push_back({{across.first, 0}, {across.second, 0}, {0, down.first}, {0, down.second}});
        }
    }
    return shapes;
}

std::vector<MatchPattern> BuildPatterns(Ruleset ruleset) {
    const Shapes fiveInLine{{{0, -2}, {0, -1}, {0, 1}, {0, 2}}, {{-2, 0}, {-1, 0}, {1, 0}, {2, 0}}};
    // A line of four has no middle cell, so the anchor is the second one: a row at x 2 to 5 is
    // anchored at x 3.
    const Shapes fourAcross{{{-1, 0}, {1, 0}, {2, 0}}};
    const Shapes fourDown{{{0, -1}, {0, 1}, {0, 2}}};
    const Shapes square{{{0, 1}, {1, 1}, {1, 0}}};
    const Shapes corners{
        {{2, 0}, {1, 0}, {0, 1}, {0, 2}},
        {{2, 0}, {1, 0}, {0, -1}, {0, -2}},
        {{-2, 0}, {-1, 0}, {0, -1}, {0, -2}},
        {{-2, 0}, {-1, 0}, {0, 1}, {0, 2}},
    };
    const Shapes tees{
        {{-1, 0}, {1, 0}, {0, 1}, {0, 2}},
        {{-1, 0}, {1, 0}, {0, -1}, {0, -2}},
        {{2, 0}, {1, 0}, {0, -1}, {0, 1}},
        {{-2, 0}, {-1, 0}, {0, -1}, {0, 1}},
    };
    // Contains a whole line of five, so it has to be tried before fiveInLine, which would
    // otherwise claim the match.
    const Shapes fiveWithBranch{
        {{0, -2}, {0, -1}, {1, 0}, {0, 1}, {0, 2}},
        {{0, -2}, {0, -1}, {-1, 0}, {0, 1}, {0, 2}},
        {{-2, 0}, {-1, 0}, {0, -1}, {1, 0}, {2, 0}},
        {{-2, 0}, {-1, 0}, {0, 1}, {1, 0}, {2, 0}},
    };

    using enum SpecialTileType;
    // Leads in most lists, because a line of four also fits inside a line of five.
    const Family rainbow(TypeDestroyer, fiveInLine);
    // A line of four makes the blaster that fires across it.
    const Family columnBlaster(ColumnBlaster, fourAcross);
    const Family rowBlaster(RowBlaster, fourDown);
    switch (ruleset) {
    case Ruleset::Garden:
    case Ruleset::Arctic: return InOrder({rainbow, {Bomb, Crossings()}, rowBlaster, columnBlaster, {Rocket, square}});
    case Ruleset::Candy:
        return InOrder({{SpecialSlotType::Rainbow, fiveInLine},
                        {SpecialSlotType::Cross, Crossings()},
                        {SpecialSlotType::Row, fourDown},
                        {SpecialSlotType::Column, fourAcross},
                        {SpecialSlotType::Rocket, square}});
    // The one ruleset here that tells corners from tees, as each makes a different special.
    case Ruleset::Cookie:
        return InOrder({rainbow, {Bomb, corners}, {DiagonalBlaster, tees}, columnBlaster, rowBlaster});
    case Ruleset::Zeroziza:
        return InOrder({{TypePainter, fiveWithBranch},
                        rainbow,
                        {SquareBomb, Crossings()},
                        columnBlaster,
                        rowBlaster,
                        {Rocket, square}});
    case Ruleset::Zivad: return InOrder({rainbow, {SquareBomb, Crossings()}, columnBlaster, rowBlaster});
    default: return InOrder({rainbow, {CrossBlaster, Crossings()}, columnBlaster, rowBlaster, {Firework, square}});
    }
}

Global<std::map<Ruleset, std::vector<MatchPattern>>> patternsByRuleset;

} // namespace

const std::vector<MatchPattern>& MatchPattern::MatchPatterns(Ruleset ruleset) {
    // The lookup inserts an empty list for a new ruleset, and empty means not built yet.
    // References handed out earlier stay valid, since a std::map does not move its elements when
    // it grows.
    std::vector<MatchPattern>& patterns = (*patternsByRuleset)[ruleset];
    if (patterns.empty()) {
        patterns = BuildPatterns(ruleset);
    }
    return patterns;
}

Ref<Slot> MatchPattern::CreateForMatch(const Match& match, const PuzzleBoard& board) const {
    for (const Ref<Slot>& anchor : match.Slots) {
        // With the square and an anchor at {4, 3}, the cells {4, 4}, {5, 4} and {5, 3} must all be
        // in the match. Tiles are compared with the anchor's only, and a cell without a tile
        // passes on its position alone.
        const auto fits = [&](IntVector2 offset) {
            const Ref<Slot> slot = board.SlotAt(anchor->Position() + offset);
            return slot && match.Slots.contains(slot) &&
                   (!anchor->HasTile() || !slot->HasTile() ||
                    anchor->GetTile()->Property()->CanMatchWith(slot->GetTile()));
        };
        if (std::ranges::all_of(offsets, fits)) {
            return anchor;
        }
    }
    return nullptr;
}

} // namespace velmora
