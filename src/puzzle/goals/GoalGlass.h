#pragma once

#include "puzzle/goals/GlassLayout.h"
#include "puzzle/goals/GoalRecipe.h"

namespace velmora {

class GlassDescriptorToIntDictionaryMessage;
class SlotPropertyGlassMessage;

/// The goal of freeing the collectibles that lie under groups of glass cells.
class GoalGlass : public GoalRecipe {
public:
    /// Builds the level's collectibles, and hides those that it leaves to chance.
    GoalGlass(PuzzleMessage& puzzle, PuzzleBoard& board);

    /// Whether some of the collectible under the slot can be seen.
    bool IsPartiallyVisible(const Ref<Slot>& slot) const;

    void UpdateForItem(const Ptr<RecipeItemMessage>& item, int count) override;
    void Reset() override;
    void UpdateProgressWithMatchAtSlot(const Ref<Slot>& slot, GameController& gameController,
                                       BoardController& boardController, const Ptr<Match>& match) override;
    void UpdateProgressWithTileRemoval(const Ptr<Tile>& tile, GameController& gameController,
                                       BoardController& boardController, const Ptr<Match>& match) override;

private:
    struct GlassGroupData {
        GlassType glassType = GlassType::None;
        int width = 0;
        int height = 0;
        /// The cells that cover the collectible; none once it is collected.
        SlotList slots;
        Ref<GameObject> collectible;
    };

    /// Answers the cells whose glass may still be given a collectible.
    std::vector<IntVector2> AddAuthoredGroups(PuzzleMessage& puzzle, PuzzleBoard& board);
    struct CellGlass {
        Ref<Slot> slot;
        SlotPropertyGlassMessage* glass = nullptr;
    };

    void AnchorGroups(const std::map<int, std::vector<CellGlass>>& cellsByGroup);
    void AddRandomCollectibles(const GlassDescriptorToIntDictionaryMessage& collectiblesToAdd,
                               const std::vector<IntVector2>& blankCells, PuzzleBoard& board);
    void ConstructForEspresso(const PuzzleMessage& puzzle, PuzzleBoard& board);
    void AddGroupForMessage(const SlotPropertyGlassMessage& glass, IntVector2 corner, PuzzleBoard& board);
    void HideCollectible(const GlassLayout::Area& area, SlotPropertyGlassMessage glass, PuzzleBoard& board);
    void Collect(int groupId, GameController& gameController, BoardController& boardController, float delay);
    void DestroyCollectible(int groupId);

    std::map<int, GlassGroupData> _groupData;
};

} // namespace velmora
