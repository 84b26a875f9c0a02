/*
 * Works out which slots a removal paints, then paints them in one go. A plan grows in rounds:
 * plain matches and swaps pass paint on by contact, then specials pass it along the lines they
 * sweep. Paint planned in one round can reach the origin of another special, so rounds repeat
 * until one adds no slot. The board stays untouched until the plan is applied, so the rounds see
 * the same real paint plus the growing plan.
 */
#include "puzzle/states/removal/PaintSpread.h"

#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"

namespace velmora {

namespace {

/// The slots that a removal paints, each with the delay of the match that painted it last.
class PaintPlan {
public:
    explicit PaintPlan(BoardController& controller) : _board(controller.Board()), _state(controller.State()) {}

    /// Answers whether that added a slot, which may in turn make a carrier of another special.
    bool Grow(const std::vector<Ptr<Match>>& matches) {
        // Slots are never taken out of the plan, so its size grows only when a new one is added. A
        // changed delay must not count as growth, because carriers write theirs again in every
        // round.
        const size_t sizeBefore = _delays.size();
        for (const Ptr<Match>& match : matches) {
            SpreadByContact(*match);
        }
        // Contact comes first, so that a special whose origin was just planned there already
        // counts as painted in the same round.
        for (const Ptr<Match>& match : matches) {
            SpreadBySpecial(match);
        }
        // Carriers from earlier rounds are written again, and last, so their delays win over those
        // of contact and beams: a paintable slot planned at 0.2 by a plain match ends at 0.5 if a
        // carrier with that delay covers it.
        for (const Ptr<Match>& carrier : _carriers) {
            SchedulePaintable(carrier->Slots, *carrier);
            SchedulePaintable(SweptSlots(*carrier->activatingSpecial), *carrier);
        }
        return _delays.size() != sizeBefore;
    }

    void Apply() const {
        for (const auto& [slot, delay] : _delays) {
            slot->AddPaintWithDelay(delay, _board);
        }
    }

private:
    bool HasOrGetsPaint(const Ref<Slot>& slot) const { return slot->IsPainted() || _delays.contains(slot); }
    void Schedule(const Ref<Slot>& slot, const Match& match) { _delays[slot] = match.RemovalDelay(); }

    template <class Slots>
    void SchedulePaintable(const Slots& slots, const Match& match) {
        for (const Ref<Slot>& slot : slots) {
            if (slot->CanPaint()) {
                Schedule(slot, match);
            }
        }
    }

    // For a plain match, real paint counts and planned paint does not. One painted slot that is
    // not trapped is enough to paint the whole match.
    void SpreadByContact(const Match& match) {
        if (!match.activatingSpecial) {
            if (std::ranges::any_of(match.Slots,
                                    [](const Ref<Slot>& slot) { return slot->IsPainted() && !slot->IsTrapped(); })) {
                SchedulePaintable(match.Slots, match);
            }
            return;
        }
        // Either slot may be unset, so both are tested before the paint check calls into them. One
        // painted side is enough to paint both.
        const SlotList swapped{_state.slot1Swapped, _state.slot2Swapped};
        if (match.activatingSpecial->specialSwapType != SpecialSwapType::None && swapped[0] && swapped[1] &&
            std::ranges::any_of(swapped, &Slot::IsPainted)) {
            SchedulePaintable(swapped, match);
        }
    }

    void SpreadBySpecial(const Ptr<Match>& match) {
        const Ptr<SpecialTileActivation>& activation = match->activatingSpecial;
        if (!activation || !activation->origin) {
            return;
        }
        // Off paint, a special can still pick some up along its beams. It may also become a
        // carrier later: if the row of one special covers the origin of a second in round 1, the
        // second sweeps its own lines with paint in round 2.
        if (!HasOrGetsPaint(activation->origin)) {
            if (PuzzleConfig::IsPaintSpreadByBlasters()) {
                SpreadAlongBeams(*match);
            }
            return;
        }
        _carriers.insert(match);
        // Wrapped tiles, and the listed slots below, are planned without asking CanPaint, unlike
        // the rest of the sweep.
        for (const Ref<Slot>& slot : SweptSlots(*activation)) {
            if (slot->HasTileWithProperty(TilePropertyType::Wrapped)) {
                Schedule(slot, *match);
            }
        }
        for (const Ref<Slot>& slot : activation->typePaintedSlots) {
            Schedule(slot, *match);
        }
    }

    void SpreadAlongBeams(const Match& match) {
        const SpecialTileActivation& activation = *match.activatingSpecial;
        const IntVector2 origin = activation.origin->Position();
        for (const int row : activation.affectedRows) {
            SpreadOutward({origin.x, row}, CannonDirection::Right, match);
            SpreadOutward({origin.x, row}, CannonDirection::Left, match);
        }
        for (const int column : activation.affectedColumns) {
            SpreadOutward({column, origin.y}, CannonDirection::Down, match);
            SpreadOutward({column, origin.y}, CannonDirection::Up, match);
        }
        if (activation.chargeableCannonDirection != CannonDirection::None) {
            SpreadOutward(origin, activation.chargeableCannonDirection, match);
        }
    }

    /// A beam picks paint up where it crosses some, and carries it on to the edge.
    void SpreadOutward(IntVector2 start, CannonDirection direction, const Match& match) {
        const int stepX = (direction == CannonDirection::Right) - (direction == CannonDirection::Left);
        const int stepY = (direction == CannonDirection::Down) - (direction == CannonDirection::Up);
        if (stepX == 0 && stepY == 0) {
            throw std::out_of_range("A beam needs a direction");
        }
        // Going right from x = 2 with paint at x = 4, slot 3 is left alone, 4 sets the flag, and 5
        // onward are planned where they can be painted. A slot that cannot take paint does not
        // stop the beam; a missing slot or a row that is not interactable does.
        bool carriesPaint = false;
        for (Ref<Slot> slot = _board.SlotAt(start.x + stepX, start.y + stepY);
             slot && _board.RowIsInteractable(slot->Y); slot = _board.SlotAt(slot->X + stepX, slot->Y + stepY)) {
            if (!carriesPaint) {
                carriesPaint = HasOrGetsPaint(slot);
            } else if (slot->CanPaint()) {
                Schedule(slot, match);
            }
        }
    }

    SlotList SweptSlots(const SpecialTileActivation& activation) const {
        SlotList slots;
        for (const int row : activation.affectedRows) {
            std::ranges::copy(_board.SlotsInRow(row, true), std::back_inserter(slots));
        }
        for (const int column : activation.affectedColumns) {
            std::ranges::copy(_board.SlotsInColumn(column, true), std::back_inserter(slots));
        }
        return slots;
    }

    PuzzleBoard& _board;
    const BoardLevelState& _state;
    OrderedMap<Ref<Slot>, float> _delays;
    /// The matches of the specials that started on paint.
    OrderedSet<Ptr<Match>> _carriers;
};

} // namespace

void PaintNewSlots(const std::vector<Ptr<Match>>& currentMatches, BoardController& controller) {
    if (!PuzzleConfig::IsCandy() && !PuzzleConfig::IsEspresso()) {
        return;
    }
    PaintPlan plan(controller);
    while (plan.Grow(currentMatches)) {
    }
    plan.Apply();
}

} // namespace velmora
