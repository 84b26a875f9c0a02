/*
 * Keeps a level in play as a file and brings it back later. Saving clones the puzzle of the
 * running game and puts the live board, locks, tutorial steps and remaining goals into the clone,
 * so the puzzle in play is not changed. Loading runs the registered checks over the message, asks
 * whether the level may be resumed, and deletes a file that fails. Saving, loading and deleting
 * find the file by the same name, which depends on the player's current level.
 */
#include "game/levels/PuzzleManager.h"

#include "app/state/GameState.h"
#include "config/player/PlayerLevel.h"
#include "core/collections/Contributions.h"
#include "engine/app/Application.h"
#include "game/levels/SavedLevelChecks.h"
#include "messages/app/AppStateMessage.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "messages/puzzle/TutorialMessage.h"
#include "messages/teams/TeamContestMessages.h"
#include "puzzle/board/ChainLock.h"
#include "puzzle/board/PuzzleBoard.h"
#include "puzzle/control/BoardController.h"
#include "puzzle/control/BoardLevelState.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/LevelKinds.h"
#include "puzzle/control/LevelRules.h"
#include "puzzle/control/PuzzleGame.h"
#include "puzzle/slots/SlotProperty.h"
#include "puzzle/tutorial/Tutorial.h"
#include "services/cache/ProtobufCache.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

constexpr const char* kAppIndex = "3001";

// The name holds the level, the app index and the game version, so a save from another level or
// version is not found. Level 12 and version 7 would give puzzleState12_30017.pb.
ProtobufCache<PuzzleMessage> GetSavedPuzzleCache() {
    return {Format("{0}/puzzleState{1}_{2}{3}.pb", Application::DataPath().string(), PlayerLevel(), kAppIndex,
                   GameState::Version()),
            true};
}

// Leaves out a special that is due to be removed. Its type and its data go together, or the saved
// slot would still name a property without data.
Ptr<SlotMessage> SavedSlot(const Slot& slot) {
    const Ptr<SlotMessage> message = slot.MessageCopy();
    if (const Ref<SlotProperty> special = slot.Property(SlotPropertyType::Special);
        special && special->ShouldBeRemoved() && message->properties) {
        std::erase(message->properties->types, SlotPropertyType::Special);
        message->properties->special = nullptr;
    }
    return message;
}

// A lock whose color or region is missing from the board's map counts as 0.
int LiveCount(const PuzzleBoard& board, const ChainLockMessage& lock) {
    const auto ofColor = board.ColorToChainLocksMap.find(lock.color);
    const bool exists = ofColor != board.ColorToChainLocksMap.end() && ofColor->second.contains(lock.region);
    const Ref<ChainLock> live = exists ? ofColor->second.at(lock.region) : nullptr;
    return live ? live->Count() : 0;
}

} // namespace

// Null without a running puzzle or a goal, in which case SavePuzzleToCache writes nothing.
Ptr<PuzzleMessage> PuzzleManager::CreateSavedPuzzle() const {
    if (!GameController::IsInstantiated() || !GameController::Instance().Puzzle()) {
        return nullptr;
    }
    const GameController& game = GameController::Instance();
    const Ptr<Goal> goal = game.Game().GetGoal();
    if (!goal) {
        return nullptr;
    }
    const Ptr<PuzzleMessage> saved = game.Puzzle()->DeepClone<PuzzleMessage>();
    saved->savedState = New<AppBoardLevelState>(game.State());
    // The clone brought its own slots along; without this the live cells would be added behind
    // them.
    saved->slots.clear();
    // Every cell, also the rows that a taller board keeps out of view, or they would be lost on resuming.
    for (const Ref<Slot>& slot : game.Board().AllSlots()) {
        saved->slots.push_back(SavedSlot(*slot));
    }
    for (const Ptr<ChainLockMessage>& lock : saved->chainLocks) {
        lock->count = LiveCount(game.Board(), *lock);
    }
    // A level that is still teaching keeps the steps from the one it is on; one past its tutorial resumes without it.
    if (const Ref<Tutorial> tutorial = game.Game().GetTutorial();
        tutorial && tutorial->InTutorial() && saved->tutorial) {
        // The index belongs to the running tutorial's own list, so the steps are taken from there.
        // Of 5 steps with index 2 current, the last 3 are kept; an index below 0 keeps them all,
        // and one past the end keeps none.
        const std::vector<Ptr<TutorialStepMessage>>& played = tutorial->tutorialMessage->steps;
        saved->tutorial->steps.assign(played.begin() + std::clamp(tutorial->CurrentStepIndex(), 0, int(played.size())),
                                      played.end());
    } else {
        saved->tutorial = nullptr;
    }
    saved->savedRecipeAmounts.clear();
    for (const Ptr<RecipeItemMessage>& item : goal->RemainingItems()) {
        saved->savedRecipeAmounts[item] = goal->RemainingForItem(item);
    }
    // Raised in the clone alone, so saving one game several times does not add up.
    ++saved->crashCount;
    return saved;
}

void PuzzleManager::SavePuzzleToCache() {
    if (const Ptr<PuzzleMessage> saved = CreateSavedPuzzle()) {
        GetSavedPuzzleCache().WriteToCache(saved);
    }
}

bool PuzzleManager::HasSavedPuzzle() {
    return GetSavedPuzzleCache().CacheExists();
}

Ptr<PuzzleMessage> PuzzleManager::LoadSavedPuzzleFromCache() {
    const ProtobufCache<PuzzleMessage> cache = GetSavedPuzzleCache();
    if (!cache.CacheExists()) {
        return nullptr;
    }
    if (const Ptr<PuzzleMessage> saved = cache.ReadFromCache(); saved && ValidateSavedPuzzle(*saved)) {
        return saved;
    }
    // Without this, HasSavedPuzzle would go on announcing a file that cannot be resumed. A good
    // file stays on disk after loading.
    cache.DeleteCache();
    Log::Error("PuzzleManager:LoadSavedPuzzleFromCache -- Failed. Deleting cache.");
    Breadcrumbs::ReportError("PuzzleManager:LoadSavedPuzzleFromCache Failed");
    return nullptr;
}

bool PuzzleManager::ValidateSavedPuzzle(PuzzleMessage& savedPuzzle) const {
    if (!savedPuzzle.savedState) {
        return false;
    }
    AppBoardLevelState& state = *savedPuzzle.savedState;
    // The checks change the message itself and run before Resumable, which therefore judges the
    // level as it would really be resumed.
    for (const auto& item : Contributions<SavedLevelChecks>::All()) {
        if (item.entry.clean) {
            item.entry.clean(savedPuzzle, state);
        }
    }

    return LevelKinds::Resumable(savedPuzzle);
}

void PuzzleManager::DeleteSavedPuzzleFromCache() {
    if (const ProtobufCache<PuzzleMessage> cache = GetSavedPuzzleCache(); cache.CacheExists()) {
        cache.DeleteCache();
        Log::Info("PuzzleManager:DeleteSavedPuzzleFromCache");
    }
}

} // namespace velmora
