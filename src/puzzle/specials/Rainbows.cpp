/*
 * Turns a rainbow or a painter going off into targets: the board's tiles are grouped by colour and
 * one group is taken. In Arctic and Avalanche the result is an animation that gets the chosen
 * colours, and a new rainbow asks the animations which colours are already in use before it
 * chooses. In the other rulesets a rainbow builds a match, sends a trail to each of its cells, and
 * lets the length of the trails decide when the cells are removed. A painter queues no match: it
 * recolours its tiles with a delay as long as the trail's flight.
 */
#include "puzzle/specials/Rainbows.h"

#include "core/extensions/ListExtensions.h"
#include "puzzle/animations/arctic/BoardAnimationArcticRainbow.h"
#include "puzzle/animations/avalanche/BoardAnimationAvalancheRainbow.h"
#include "puzzle/animations/rockets/BoardAnimationChargingRainbowRocket.h"
#include "puzzle/animations/trails/BoardAnimationSpecialSwapTypeDestroyer.h"
#include "puzzle/animations/trails/BoardAnimationSpecialSwapTypePainter.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/control/RunningLevel.h"
#include "puzzle/matching/Match.h"
#include "puzzle/specials/SpecialSteps.h"

namespace velmora {

namespace {

using enum SpecialTileType;

/// One colour's tiles: that of the special that set the rainbow off, else its own in the Collapse family, else any.
SlotList ChooseVictims(const Ref<Slot>& rainbow, const PuzzleBoard& board, const Ptr<SpecialTileActivation>& trigger) {
    // A slot counts only if the rainbow would change something in it. Breakable tiles are dropped
    // before the grouping, so they can neither put a colour up for choice nor be chosen with it.
    const ColorGroups groups = GroupByColor(board, [](const Ref<Slot>& slot) {
        return !slot->PropertiesAffectedBySpecialTileType(TypeDestroyer).Empty() &&
               !slot->HasTileWithProperty(TilePropertyType::Breakable);
    });
    if (trigger && trigger->color != TileColor::None) {
        return GroupOf(groups, trigger->color);
    }
    // A trigger without a colour also ends up here, and then the draw is random even in the
    // Collapse family. The rainbow's own colour is used only when nothing set it off.
    return !trigger && PuzzleConfig::IsCollapse() ? GroupOf(groups, ColorAt(rainbow)) : RandomGroup(groups);
}

/// Answers how long they take.
float SendTrails(Vec3 start, const SlotSet& targets) {
    // Rockets differ in flight time, so the longest counts: flights of 0.5 and 0.8 seconds answer
    // 0.8. The other trail has one fixed duration, so plain assignment is enough. No targets
    // answer 0.
    float duration = 0;
    for (const Ref<Slot>& target : targets) {
        if (PuzzleConfig::IsCollapse()) {
            const auto rocket = BoardAnimationChargingRainbowRocket::Create(start, target, false);
            duration = std::max(duration, rocket->AnimationDuration());
            LevelAnimations::OfLevel().AddBlockingAnimation(rocket);
        } else {
            duration = BoardAnimationSpecialSwapTypeDestroyer::animationDuration;
            LevelAnimations::OfLevel().AddBlockingAnimation(
                BoardAnimationSpecialSwapTypeDestroyer::Create(start, target, None, 0));
        }
    }
    return duration;
}

} // namespace

std::optional<RainbowTargets> RainbowTargets::Choose(PuzzleBoard& board, TileColor ownColor) {
    std::set<TileColor> excluded = PuzzleConfig::IsArctic() ? BoardAnimationArcticRainbow::ActiveTargetColors()
                                                            : BoardAnimationAvalancheRainbow::ActiveTargetColors();
    const auto pick = [&](const std::vector<TileColor>& colors) {
        return colors.empty() ? TileColor::None
                              : GetValueOrDefault(colors, board.GetRandom().Next(static_cast<int>(colors.size())));
    };
    const std::vector<TileColor> colors = board.GetTypeDestroyerTargetColors(excluded);
    // This comes before the own colour is looked at, so with no free colour on the board even a
    // coloured rainbow gets no targets.
    if (colors.empty()) {
        return std::nullopt;
    }
    // The rainbow's own colour is taken without a look at the free list; only a colourless one
    // draws from it.
    RainbowTargets targets{ownColor != TileColor::None ? ownColor : pick(colors)};
    if (LevelSuperRainbowActive()) {
        // The first colour has to join the exclusions before the second draw, or both could be the
        // same. If no colour is left after that, the second stays None.
        excluded.insert(targets.first);
        targets.second = pick(board.GetTypeDestroyerTargetColors(excluded));
    }
    return targets;
}

bool SpecialTileTypeDestroyer::AffectedBySpecialTile(SpecialTileType other) const {
    if (PuzzleConfig::IsGarden()) {
        return other == TypeDestroyer;
    }
    // Avalanche is the reverse of Garden: there another rainbow is the one special that has no
    // effect on it. The remaining rulesets make no exception.
    return !PuzzleConfig::IsAvalanche() || other != TypeDestroyer;
}

bool SpecialTileTypeDestroyer::TapToActivate(BoardController& controller) const {
    // Only Arctic looks at the board: a tap counts there if at least one tile can be affected by a
    // rainbow.
    return !PuzzleConfig::IsArctic() ||
           std::ranges::any_of(controller.Board().Tiles().ToList(),
                               [](const Ptr<Tile>& tile) { return tile->AffectedBySpecialTileType(TypeDestroyer); });
}

void SpecialTileTypeDestroyer::Apply(const Ref<Slot>& slot, BoardController& controller,
                                     const Ptr<Match>& triggeringMatch) {
    if (PuzzleConfig::IsArctic()) {
        ApplyArctic(slot, controller);
        return;
    }
    if (PuzzleConfig::IsAvalanche()) {
        ApplyAvalanche(slot, ColorAt(slot), controller);
        return;
    }
    const Ptr<SpecialTileActivation> trigger = ActivationOf(triggeringMatch);
    // When two rainbows were swapped with each other, this one adds no match, sound or count of
    // its own.
    if (trigger && trigger->specialSwapType == SpecialSwapType::TwoTypeDestroyers) {
        return;
    }
    const Ptr<Match> match = NewBlastMatch(nullptr, TypeDestroyer);
    AddHits(*match, ChooseVictims(slot, controller.Board(), trigger), TypeDestroyer);
    // Leaving here drops the match before the sound and the count, so a rainbow without victims
    // leaves no trace in the level state.
    if (match->Slots.empty()) {
        return;
    }
    // Runs before the count and the trails, so cells that it adds to the match are counted and get
    // a trail too.
    controller.Board().AddAdjacentTilesToMatch(match);
    PlayRainbowSound();
    CountRainbowUse(1, slot->GetTransform(), static_cast<int>(match->Slots.size()));
    controller.State().matches.push_back(match);
    // The queued match is this same object, so the delay may still be set after the push. A
    // trigger delay of 0.4 and trails of 0.9 seconds give 1.3.
    match->activatingSpecial->removalDelay =
        (trigger ? trigger->removalDelay : 0) + SendTrails(slot->WorldPosition(), match->Slots);
}

void SpecialTileTypeDestroyer::ApplyArctic(const Ref<Slot>& slot, BoardController& controller) {
    // Without a free colour no animation starts and nothing else happens.
    if (const auto colors = RainbowTargets::Choose(controller.Board(), ColorAt(slot))) {
        LevelAnimations::OfLevel().AddNonblockingAnimation(
            BoardAnimationArcticRainbow::Create(slot, None, colors->first, colors->second, {}, false), true, kTimeout);
    }
}

// The colour is an argument and not read from the slot, so a caller can shoot in another colour
// than the tile there has.
void SpecialTileTypeDestroyer::ApplyAvalanche(const Ref<Slot>& slot, TileColor ownColor, BoardController& controller,
                                              SpecialTileType carriedType) {
    if (const auto colors = RainbowTargets::Choose(controller.Board(), ownColor)) {
        LevelAnimations::OfLevel().AddNonblockingAnimation(
            BoardAnimationAvalancheRainbow::Create(slot, carriedType, colors->first, colors->second), true, kTimeout);
    }
}

void SpecialTileTypePainter::Apply(const Ref<Slot>& slot, BoardController& controller,
                                   const Ptr<Match>& triggeringMatch) {
    const ColorGroups groups = GroupByColor(controller.Board(), [](const Ref<Slot>& candidate) {
        return candidate->PropertiesAffectedBySpecialTileType(TypePainter).tileProperty &&
               ColorAt(candidate) != TileColor::None;
    });
    const Ptr<SpecialTileActivation> trigger = ActivationOf(triggeringMatch);
    const bool takesTriggerColor = trigger && trigger->color != TileColor::None;
    // A coloured trigger decides even if its colour is the painter's own. Without one the
    // painter's colour is left out, since repainting it would change nothing: a red painter among
    // 9 red, 7 blue and 5 green tiles turns the blue ones red.
    PaintAll(slot, GroupOf(groups, takesTriggerColor ? trigger->color : CommonestColorExcept(groups, ColorAt(slot))));
}

// The slot must hold a tile, because it is used without a check.
void SpecialTileTypePainter::Repaint(const Ref<Slot>& slot, TileColor color) {
    slot->GetTile()->SetColorWithDelay(color, BoardAnimationSpecialSwapTypePainter::animationDuration);
    slot->GetTile()->SpecialMatchDisabled = true;
}

void SpecialTileTypePainter::PaintAll(const Ref<Slot>& painter, const SlotList& slots) {
    for (const Ref<Slot>& slot : slots) {
        LevelAnimations::OfLevel().AddBlockingAnimation(
            BoardAnimationSpecialSwapTypePainter::Create(painter->WorldPosition(), slot, None));
        Repaint(slot, ColorAt(painter));
    }
}

} // namespace velmora
