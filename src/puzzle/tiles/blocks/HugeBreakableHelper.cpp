/*
 * Dresses the block in the pictures of its colour and keeps a list of the tools still showing.
 * InitializeColorAndCount builds that list in the order of removal, last entry first, and
 * RemoveTool takes one entry from its end for each call. The list, not the renderers, decides when
 * the block is used up.
 */
#include "puzzle/tiles/blocks/HugeBreakableHelper.h"

#include "core/extensions/ListExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/core/Random.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "puzzle/control/PuzzleConfig.h"

namespace velmora {

namespace {

std::string SheetPath(TileColor color) {
    const char* pattern = "puzzle/blocks/breakable_huge/breakable_huge_{0}_texture";
    if (PuzzleConfig::IsArctic()) {
        pattern = "puzzle/tiles/breakable_huge_colored/breakable_huge_{0}_texture";
    } else if (PuzzleConfig::IsAvalanche()) {
        pattern = "puzzle/game_pieces/avalanche/blocks/breakable_huge/breakable_huge_{0}_texture";
    }
    return Format(pattern, ColorNumber(color));
}

/// The sheet's pictures are its path, a slash and the sprite's name. A missing one leaves the renderer as it is.
void ShowSheetSprite(const Ref<SpriteRenderer>& renderer, const std::string& sheet, std::string_view name) {
    if (!renderer) {
        return;
    }
    if (const Ptr<Sprite> sprite = Assets::Load<Sprite>(Concat(sheet, "/", name))) {
        renderer->SetSprite(sprite);
    }
}

} // namespace

void HugeBreakableHelper::InitializeColorAndCount(TileColor color, int count) {
    const std::string sheet = SheetPath(color);
    ShowSheetSprite(_topSprite, sheet, "top");
    ShowSheetSprite(_topInnerSprite, sheet, "topInner");
    ShowSheetSprite(_bottomSprite, sheet, "bottom");
    ShowSheetSprite(_bottomInnerSprite, sheet, "bottomInner");
    for (int i = 0; i < std::ssize(_toolSprites); ++i) {
        // Sprite names count from 1, so the renderer at index 0 shows "tool1".
        ShowSheetSprite(_toolSprites[i], sheet, Concat("tool", i + 1));
    }

    // These are indices into _toolSprites. Each group is shuffled by itself and the large ones are
    // put behind, so a count of 5 picks five of the seven small tools, and a count of 8 takes all
    // seven and one large.
    std::vector<int> small{0, 1, 2, 3, 4, 5, 7};
    std::vector<int> large{6, 8, 9};
    Shuffle(small, Random::Shared());
    Shuffle(large, Random::Shared());
    small.insert(small.end(), large.begin(), large.end());
    // The clamp keeps the end of the copied range inside the ten entries: -1 gives no tools and 12
    // gives ten.
    _activeIndices.assign(small.begin(), small.begin() + std::clamp(count, 0, kToolCount));

    for (int i = 0; i < std::ssize(_toolSprites); ++i) {
        if (_toolSprites[i]) {
            // Sets every renderer on or off, so tools hidden by earlier hits come back when the
            // block is drawn anew.
            _toolSprites[i]->SetObjectActive(ContainsItem(_activeIndices, i));
        }
    }
}

Ref<SpriteRenderer> HugeBreakableHelper::RemoveTool() {
    if (_activeIndices.empty()) {
        return nullptr;
    }
    // Taking from the back makes the large tools go first, since they were added last.
    const int index = _activeIndices.back();
    _activeIndices.pop_back();
    // An index without a renderer is still used up, so the count stays right though nothing is
    // returned.
    const Ref<SpriteRenderer> tool = index < std::ssize(_toolSprites) ? _toolSprites[index] : nullptr;
    if (tool && _animator) {
        tool->SetObjectActive(false);
        // The list is already shorter here, so empty means that this was the last tool.
        _animator->SetTrigger(_activeIndices.empty() ? "Destroy" : "Damage");
    }
    return tool;
}

// _activeIndices is not described, as InitializeColorAndCount fills it while the game runs.
DESCRIBE(HugeBreakableHelper) {
    FIELD(_animator);
    FIELD(_topSprite);
    FIELD(_topInnerSprite);
    FIELD(_bottomSprite);
    FIELD(_bottomInnerSprite);
    FIELD(_toolSprites);
}

} // namespace velmora
