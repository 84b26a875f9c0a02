/*
 * Sets up the obstacles of a level and keeps the registries of locks, chains and cannons up to
 * date as tiles are removed. A removed tile lowers the count of the locks of its colour, at once
 * or when it has flown there, depending on the game. A lock that reaches 0 plays its unlock
 * animation, and only the end of that takes it out of the registry and frees its region. A region
 * opens when no lock of any colour holds it, so the lock has to leave the registry before its
 * chains are released.
 */
#include "puzzle/board/PuzzleBoard.h"

#include "engine/scene/GameObject.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/animations/obstacles/BoardAnimationChargeableCannonResource.h"
#include "puzzle/animations/obstacles/BoardAnimationLockResource.h"
#include "puzzle/animations/obstacles/BoardAnimationLockUnlock.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/ChainLock.h"
#include "puzzle/board/ConveyorBelt.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelAnimations.h"
#include "puzzle/control/PuzzleConfig.h"
#include "puzzle/matching/Match.h"
#include "puzzle/matching/MatchFinder.h"
#include "puzzle/picker/ColorPicker.h"
#include "puzzle/slots/SlotPropertyChain.h"
#include "puzzle/slots/SlotPropertyColorChanger.h"
#include "puzzle/slots/SlotPropertyPaint.h"
#include "puzzle/slots/SlotPropertyTray.h"
#include "puzzle/tiles/TilePropertyColored.h"
#include "puzzle/tiles/TilePropertySpecial.h"
#include "puzzle/tiles/active/TilePropertyBoardBomb.h"
#include "puzzle/tiles/active/TilePropertyChargeable.h"
#include "puzzle/tiles/active/TilePropertyChargeableCannon.h"
#include "puzzle/tiles/blocks/TilePropertyHugeBreakable.h"
#include "puzzle/tiles/spreading/TilePropertySpreadable.h"
#include "puzzle/tiles/spreading/TilePropertySpreadablePlus.h"

namespace velmora {

namespace {

// Bounds the colour draws for a tray and for the tile above it, so that a picker that keeps giving
// the same colour cannot hang the setup.
constexpr int kMaxTrayColorDraws = 20;

// Visits the hidden rows too. std::invoke lets the visitor be a lambda that takes the property and
// the slot, or a method of the property that takes the slot.
template <class Kind, class Visit>
void ForEachTileOfKind(const PuzzleBoard& board, Visit visit) {
    for (const Ref<Slot>& slot : board.AllSlots()) {
        if (const Ptr<Kind> kind = slot->TileProperty<Kind>()) {
            std::invoke(visit, *kind, slot);
        }
    }
}

template <class Kind, class Visit>
void ForEachSlotProperty(const PuzzleBoard& board, SlotPropertyType type, Visit visit) {
    for (const Ref<Slot>& slot : board.AllSlots()) {
        if (const Ref<Kind> property = slot->Property<Kind>(type)) {
            std::invoke(visit, *property, slot);
        }
    }
}

/// How many tiles a removed piece stands for; 0 for anything but a coloured or special tile.
int TileCount(const Ptr<Tile>& tile) {
    if (!tile) {
        return 0;
    }
    if (const auto colored = tile->PropertyForType<TilePropertyColored>()) {
        // A count of 0 still stands for one tile.
        return std::max(colored->Count(), 1);
    }
    const auto special = tile->PropertyForType<TilePropertySpecial>();
    return special ? std::max(special->Count(), 1) : 0;
}

/// The colour that a tray under the slot must not take.
TileColor ColorAboveTray(const Ref<Slot>& above) {
    if (!above) {
        return TileColor::None;
    }
    // A tray above goes before any tile on it. Slots are visited from the top down, so that tray
    // already has its colour when the lower one draws.
    if (const auto tray = above->Property<SlotPropertyTray>(SlotPropertyType::Tray)) {
        return tray->GetColor();
    }
    return above->HasTile() ? above->GetTile()->GetColor() : TileColor::None;
}

} // namespace

void PuzzleBoard::SetupChains(bool updateDirections) {
    ForEachSlotProperty<SlotPropertyChain>(*this, SlotPropertyType::Chain,
                                           [this](SlotPropertyChain& chain, const Ref<Slot>& slot) {
                                               chain.x = slot->X;
                                               chain.y = slot->Y;
                                               // A chain is listed under each of its regions, and
                                               // ReleaseRegion later strikes them off one by one.
                                               // It finds the slot again through the x and y stored
                                               // here.
                                               for (int region : chain.message->regions) {
                                                   AddToRegionChains(region, &chain);
                                               }
                                           });
    // Each chain is given the whole map, so this waits until all the chains are in it.
    if (updateDirections) {
        UpdateDirections();
    }
}

void PuzzleBoard::AddToRegionChains(int region, const Ref<SlotPropertyChain>& chain) {
    RegionToChainMap[region].insert(chain);
}

void PuzzleBoard::UpdateDirections() {
    for (const auto& [region, chains] : RegionToChainMap) {
        for (const Ref<SlotPropertyChain>& chain : chains) {
            chain->UpdateDirections(RegionToChainMap);
        }
    }
}

void PuzzleBoard::SetupChainLocks(const Ptr<PuzzleMessage>& level) {
    for (const Ptr<ChainLockMessage>& message : level->chainLocks) {
        if (message->count == 0) {
            continue;
        }
        // The first lock of a colour and region wins. Locks of different colours may share a
        // region, which then stays shut until all of them are gone.
        if (FindLock(message->color, message->region)) {
            Log::Warning("Puzzle {0} has two {1} locks for region {2}", level->id, message->color, message->region);
        } else if (const Ref<ChainLock> lock =
                       ChainLock::MakeLock(message, WorldPositionFromGamePosition(message->x, message->y))) {
            ColorToChainLocksMap[message->color][message->region] = lock;
        }
    }
}

void PuzzleBoard::SetupPaint() {
    ForEachSlotProperty<SlotPropertyPaint>(
        *this, SlotPropertyType::Paint,
        [this](SlotPropertyPaint& paint, const Ref<Slot>& slot) { paint.UpdatePaintCode(slot, *this); });
}

void PuzzleBoard::SetupConveyorBelts(const Ptr<PuzzleMessage>& level) {
    for (const Ptr<ConveyorBeltMessage>& message : level->conveyorBelts) {
        const std::vector<Ptr<ConveyorBeltSectionMessage>>& sections = message->sections;
        if (sections.empty()) {
            continue;
        }
        // The whole belt is checked before its first section is made, so a bad belt is left out
        // entirely rather than half built.
        if (!std::ranges::all_of(sections,
                                 [this](const auto& section) { return SlotAt(section->x, section->y) != nullptr; })) {
            Log::Warning("Puzzle {0} has a conveyor belt that leaves the board", level->id);
            continue;
        }
        const ConveyorBeltSectionMessage& first = *sections.front();
        const ConveyorBeltSectionMessage& last = *sections.back();
        // The two ends of a belt of two sections are neighbours anyway, so only a longer one can
        // be a ring. Sections at 0,0, 1,0, 1,1 and 0,1 close into a ring, as the last touches the
        // first, and get no hatches.
        const bool isRing = sections.size() > 2 && Slot::AreAdjacent(first.x, first.y, last.x, last.y);
        const auto belt = New<ConveyorBelt>();
        for (size_t i = 0; i < sections.size(); ++i) {
            const auto section = ConveyorBeltSection::CreateOnSlot(sections[i], SlotAt(sections[i]->x, sections[i]->y));
            // Of three sections, the first is the start portal, the second none and the third the
            // end portal. A single section counts as the start.
            const bool isPortal = !isRing && (i == 0 || i + 1 == sections.size());
            section->SetupGameObjects(isPortal, isPortal && i == 0);
            belt->AddSection(section);
        }
        ConveyorBelts.push_back(belt);
    }
}

void PuzzleBoard::SetupSpreadables() {
    const auto settle = [](auto& spreadable, const Ref<Slot>& slot) {
        spreadable.UpdateBorders(slot->GetTile(), false);
        spreadable.SkipAnimation();
    };
    ForEachTileOfKind<TilePropertySpreadable>(*this, settle);
    ForEachTileOfKind<TilePropertySpreadablePlus>(*this, settle);
}

void PuzzleBoard::SetupColorChangers() {
    ForEachSlotProperty<SlotPropertyColorChanger>(*this, SlotPropertyType::ColorChanger,
                                                  &SlotPropertyColorChanger::Initialize);
}

void PuzzleBoard::SetupHugeBreakables() {
    // All the anchors are updated before the repair looks at the board.
    ForEachTileOfKind<TilePropertyHugeBreakable>(*this, &TilePropertyHugeBreakable::UpdateAnchor);
    TilePropertyHugeBreakable::RepairIncompleteBlocks(*this);
}

void PuzzleBoard::SetupBoardBombs() {
    ForEachTileOfKind<TilePropertyBoardBomb>(*this, &TilePropertyBoardBomb::UpdateAnchor);
}

void PuzzleBoard::SetupChargeables() {
    ForEachTileOfKind<TilePropertyChargeable>(*this, &TilePropertyChargeable::UpdateConnectors);
}

void PuzzleBoard::SetupChargeableCannons() {
    ForEachTileOfKind<TilePropertyChargeableCannon>(
        *this, [this](TilePropertyChargeableCannon& cannon, const Ref<Slot>& slot) {
            // This appends, so a second run without CleanUp in between would list each cannon
            // twice and charge it twice for one tile.
            ColorToChargeableCannonMap[cannon.GetColor()].emplace_back(&cannon);
            cannon.SetSlot(slot);
        });
}

void PuzzleBoard::SetupTrays() {
    ForEachSlotProperty<SlotPropertyTray>(
        *this, SlotPropertyType::Tray, [this](SlotPropertyTray& tray, const Ref<Slot>& slot) {
            const Ref<Slot> above = slot->SlotAbove;
            if (tray.GetColor() == TileColor::None) {
                const TileColor avoided = ColorAboveTray(above);
                int draws = 0;
                // At most 20 draws are made. If the last one still gives the avoided colour, the
                // tray keeps it. A tray whose colour the level has set skips this but still goes
                // through the step below.
                do {
                    tray.SetColor(_tilePicker->FindFillColor());
                } while (tray.GetColor() == avoided && ++draws < kMaxTrayColorDraws);
            }
            if (above && tray.CanContainTile(above->GetTile()) && !above->IsTrapped()) {
                RecolorTileAboveTray(above, tray.GetColor());
            }
        });
}

/// So that the level does not begin by filling the tray, or with a match.
void PuzzleBoard::RecolorTileAboveTray(const Ref<Slot>& above, TileColor trayColor) {
    // A draw of the tray's colour uses up a turn without touching the tile. Any other colour is
    // put on the tile first, because the match finder looks at the board as it stands. If each
    // colour tried makes a match, the last one stays.
    for (int draw = 0; draw < kMaxTrayColorDraws; ++draw) {
        const TileColor color = _tilePicker->FindFillColor();
        if (color == trayColor) {
            continue;
        }
        above->GetTile()->SetColorWithDelay(color, 0);
        if (const auto colored = above->TileProperty<TilePropertyColored>()) {
            colored->MatchCountToGoal();
        }
        if (_matchFinder->FindMatchForSlot(above)->Slots.empty()) {
            return;
        }
    }
}

void PuzzleBoard::UpdateChargeableCannonsForRemovedTile(const Ptr<Tile>& removedTile, float delay) {
    const int tileCount = TileCount(removedTile);
    // A count of 0 covers a null tile, so it has to be tested before the tile is used.
    if (tileCount == 0 || (removedTile->Type() == TilePropertyType::Special && PuzzleConfig::IsAvalanche())) {
        return;
    }
    const TileColor color = removedTile->GetColor();
    if (!ColorToChargeableCannonMap.contains(color)) {
        return;
    }
    // Each chargeable cannon of the colour gets the full tile count; it is not shared out among
    // them.
    for (const Ptr<TilePropertyChargeableCannon>& cannon : ColorToChargeableCannonMap.at(color)) {
        if (cannon->IsChargeable()) {
            // DecrementCount runs here, while the lambda is being made, and only TileLanded waits
            // for the item to arrive. The locks work the other way round and count on arrival.
            const Action<> land = [cannon, token = cannon->DecrementCount(tileCount)] { cannon->TileLanded(token); };
            GameController::Instance().Animations().AddNonblockingAnimation(
                BoardAnimationChargeableCannonResource::Create(removedTile->WorldPosition(), cannon, color, delay,
                                                               land),
                true);
        }
    }
}

void PuzzleBoard::UpdateLocksForRemovedTile(const Ptr<Tile>& removedTile, float delay) {
    if (TileCount(removedTile) == 0 || !ColorToChainLocksMap.contains(removedTile->GetColor())) {
        return;
    }
    const TileColor color = removedTile->GetColor();
    if (PuzzleConfig::IsCandy() || PuzzleConfig::IsCollapse()) {
        // The loop walks a copy, so it does not depend on the registry staying unchanged while the
        // animations are added.
        for (const auto& [region, lock] : LocksByRegion(ColorToChainLocksMap.at(color))) {
            FlyTileToLock(removedTile, lock, delay);
        }
    } else if (removedTile->Type() == TilePropertyType::Colored) {
        // Special tiles do not count here, and a coloured piece takes 1 off each lock however many
        // tiles it stands for.
        CountDownLocks(color, delay);
    }
}

/// The lock counts the tile when it arrives.
void PuzzleBoard::FlyTileToLock(const Ptr<Tile>& removedTile, const Ref<ChainLock>& lock, float delay) {
    // The tile count is read at take-off, but the lock is checked on landing, as an earlier item
    // may have opened it. With a lock at 2 and two items of 2 and 1, the first brings it to 0 and
    // starts the unlocking, and the second finds 0 and does nothing.
    const Action<> countOnArrival = Bind(this, [this, lock, tileCount = TileCount(removedTile)] {
        if (!lock || lock->Count() <= 0) {
            return;
        }
        lock->UpdateCount(lock->Count() - tileCount, 0);
        // The count can drop below 0, as when a piece of 3 reaches a lock at 1 and leaves -2.
        if (lock->Count() < 1) {
            RemoveLock({lock->Region()}, lock->GetColor());
        }
    });
    GameController::Instance().Animations().AddNonblockingAnimation(
        BoardAnimationLockResource::Create(removedTile->WorldPosition(), lock, delay, countOnArrival), true);
}

void PuzzleBoard::CountDownLocks(TileColor color, float delay) {
    std::vector<int> openedRegions;
    for (const auto& [region, lock] : ColorToChainLocksMap.at(color)) {
        lock->UpdateCount(lock->Count() - 1, delay);
        // A lock stays in the registry until its animation ends, so more tiles can still lower it.
        // The set lets only the first of them open it: from 1, one tile gives 0 and schedules the
        // removal, and the next gives -1 and schedules nothing.
        if (lock->Count() <= 0 && _locksPendingRemoval.insert(lock).second) {
            openedRegions.push_back(region);
        }
    }
    if (!openedRegions.empty()) {
        RunAfterDelay(this, delay, Bind(this, [this, openedRegions, color] { RemoveLock(openedRegions, color); }));
    }
}

Ref<ChainLock> PuzzleBoard::FindLock(TileColor color, int region) const {
    const auto locks = ColorToChainLocksMap.find(color);
    // find is used because operator[] would add an empty entry for a colour without locks.
    return locks != ColorToChainLocksMap.end() && locks->second.contains(region) ? locks->second.at(region) : nullptr;
}

void PuzzleBoard::RemoveLock(const std::vector<int>& regions, TileColor color) {
    for (int region : regions) {
        const Ref<ChainLock> lock = FindLock(color, region);
        if (!lock) {
            continue;
        }
        // Each lock has its own animation, but each callback tries all the regions. With locks on
        // regions 1 and 2, the end of the first opens 1 and leaves 2 shut; the end of the second
        // opens 2 and skips 1, which is no longer in the chain map.
        const Ptr<IBoardAnimation> unlocking = BoardAnimationLockUnlock::Create(lock, Bind(this, [this, lock, regions] {
                                                                                    if (lock) {
                                                                                        RemoveLock(lock);
                                                                                        ReleaseChains(regions);
                                                                                    }
                                                                                }));
        if (PuzzleConfig::IsArctic()) {
            GameController::Instance().Animations().AddNonblockingAnimation(unlocking, true);
        } else {
            GameController::Instance().Animations().AddBlockingAnimation(unlocking);
        }
    }
}

void PuzzleBoard::RemoveLock(const Ref<ChainLock>& lock) {
    LocksByRegion& locks = ColorToChainLocksMap[lock->GetColor()];
    // The caller has to pass a reference of its own, not the one held in the map, since this
    // destroys the map's copy and the lock is still needed below.
    locks.erase(lock->Region());
    // Dropping the empty colour lets UpdateLocksForRemovedTile stop early at its contains test.
    // The locks reference is dead after that.
    if (locks.empty()) {
        ColorToChainLocksMap.erase(lock->GetColor());
    }
    _locksPendingRemoval.erase(lock);
    Destroy(lock->GetGameObject());
}

void PuzzleBoard::ReleaseChains(const std::vector<int>& regions) {
    bool releasedChain = false;
    for (int region : regions) {
        // Unlike ||, this calls ReleaseRegion for each region even after one has already given up
        // a chain.
        releasedChain |= ReleaseRegion(region);
    }
    if (releasedChain) {
        UpdateDirections();
    }
    // These two run even when no chain came off.
    GameController::TriggerPuzzleGameUpdated();
    GameController::Instance().GetBoardController().TransitionToStateRemoving();
}

/// Frees the region unless a lock still holds it. Answers whether that took a chain off the board.
bool PuzzleBoard::ReleaseRegion(int region) {
    const bool isLocked = std::ranges::any_of(ColorToChainLocksMap,
                                              [region](const auto& locks) { return locks.second.contains(region); });
    if (isLocked || !RegionToChainMap.contains(region)) {
        return false;
    }
    bool releasedChain = false;
    for (const Ref<SlotPropertyChain>& chain : RegionToChainMap.at(region)) {
        // The region is struck off first, so that ShouldBeRemoved judges the chain by what is
        // left.
        std::erase(chain->message->regions, region);
        if (chain->ShouldBeRemoved()) {
            SlotAt(chain->x, chain->y)->RemoveProperty(SlotPropertyType::Chain, nullptr);
            releasedChain = true;
        }
    }
    // The entry goes only after the loop that walks it. A later call for the same region then
    // finds nothing and answers false.
    RegionToChainMap.erase(region);
    return releasedChain;
}

} // namespace velmora
