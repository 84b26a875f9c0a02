/*
 * Builds, finds and removes the view of a tile's kind, and redraws it when the colour changes.
 * SetupView creates a root under the tile's behaviour and has the template loaded into it, and the
 * load's callback finishes the work through OnViewLoaded. RecolorAfterDelay goes through SetupView
 * again, so a new colour brings a new view. The renderer search and the sort order start from the
 * same root, and answer nothing while there is none.
 */
#include "puzzle/tiles/TilePropertyBase.h"

#include "core/extensions/GameObjectExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/MeshRenderer.h"
#include "messages/puzzle/RecipeItemMessage.h"
#include "puzzle/board/BoardEffects.h"
#include "puzzle/board/Slot.h"
#include "puzzle/board/TileBehaviour.h"
#include "puzzle/board/views/TileColorBehaviour.h"
#include "puzzle/control/PuzzleConfig.h"
#include "services/assets/PrefabLoader.h"

namespace velmora {

void ITileProperty::SetColorWithDelay(const Ref<TileBehaviour>&, TileColor, float) {
    Log::Error(Concat("Called setcolor on ", Type()));
}

// Made on the first request, after which callers share the same message until it is forgotten. A
// kind whose goal item depends on changing state has to forget it after the change.
Ptr<RecipeItemMessage> TilePropertyBase::RecipeItem() {
    if (!_recipeItem) {
        _recipeItem = MakeRecipeItem();
    }
    return _recipeItem;
}

Ptr<RecipeItemMessage> TilePropertyBase::MakeRecipeItem() const {
    return RecipeItemMessage::ForTile(Type());
}

std::string TilePropertyBase::ViewRootName() const {
    return EnumName(Type());
}

void TilePropertyBase::SetupView(const Ptr<Tile>& parent, const Ptr<ITileProperty>& previousProperty) {
    // The kind's own view goes first, so a repeated set-up does not leave two roots. Without a
    // tile behaviour to stand under, the kind ends up with no view.
    DestroyView(false, false);
    if (!parent || !parent->tileBehaviour) {
        return;
    }
    _viewRoot = GameObject::Create(ViewRootName(), parent->tileBehaviour->GetTransform());
    // Animations borrow the view's first child, and a replaced picture lingers until the frame ends.
    _viewRoot->GetTransform()->SetAsFirstSibling();
    PrefabLoader::InstantiateOnObject(_viewRoot, TemplatePath(),
                                      Bind(this, [this, parent, previousProperty](const Ref<GameObject>& loaded) {
                                          _loadedObject = loaded;
                                          if (previousProperty) {
                                              previousProperty->DestroyView(false, false);
                                          }
                                          // Comes last, so that an override finds `_loadedObject`
                                          // set and the previous kind's view already dismissed.
                                          OnViewLoaded(parent, loaded);
                                      }));
}

void TilePropertyBase::DestroyView(bool /*shouldScore*/, bool /*isRecipe*/) {
    // Each member is emptied as its object is handed over, so a second call cannot destroy the
    // same object again, and later tests of `_viewRoot` see at once that the view is gone.
    Destroy(std::exchange(_loadedObject, nullptr));
    Destroy(std::exchange(_viewRoot, nullptr));
}

// An Animator already on the object is reused. `disable` only switches it off, and a false value
// does not switch a disabled one back on.
void TilePropertyBase::SetupHintAnimator(const Ref<GameObject>& object, bool disable) {
    _hintAnimator = GetOrAddComponent<Animator>(object);
    if (disable) {
        _hintAnimator->SetEnabled(false);
    }
}

// An empty name accepts the first renderer of the view, while any other must equal the renderer's
// object name exactly.
Ref<MeshRenderer> TilePropertyBase::FindRenderer(std::string_view name) const {
    if (!_viewRoot) {
        return nullptr;
    }
    for (const Ref<MeshRenderer>& renderer : _viewRoot->GetComponentsInChildren<MeshRenderer>(!name.empty())) {
        if (name.empty() || renderer->ObjectName() == name) {
            return renderer;
        }
    }
    return nullptr;
}

// Row 3 gives -6 and row 4 gives -8, so a greater Y sorts lower and one order, here -7, stays free
// between neighbouring rows. Without a slot the row comes from the tile whose behaviour holds the
// view. No value means that this ruleset or the missing view calls for no order.
std::optional<int> TilePropertyBase::CollapseSortOrder(const Ref<Slot>& slot) const {
    constexpr int kOrdersPerRow = 2;
    if (!_viewRoot || !PuzzleConfig::IsCollapse()) {
        return std::nullopt;
    }
    if (slot) {
        return -kOrdersPerRow * slot->Y;
    }
    const auto view = _viewRoot->GetComponentInParent<TileBehaviour>();
    return view ? std::optional(-kOrdersPerRow * view->tile->SlotY) : std::nullopt;
}

void TilePropertyBase::UpdateAfterDelay(const Ref<TileBehaviour>& behaviour, float delay, const Action<>& update) {
    RunAfterDelay(behaviour, delay, update);
}

void TilePropertyBase::RecolorAfterDelay(const Ref<TileBehaviour>& behaviour, float delay, const Action<>& storeColor) {
    RunAfterDelay(behaviour, delay, Bind(this, [this, behaviour, storeColor] {
                      storeColor();
                      // The cached goal item may have been made for the old colour, so it goes
                      // once the new one is stored.
                      ForgetRecipeItem();
                      // The tile may have taken another kind during the delay. Its view must not
                      // be rebuilt for this one then, though the colour is stored all the same. No
                      // previous kind is passed, as SetupView removes this kind's own view itself.
                      if (behaviour && behaviour->tile->Property() == this) {
                          SetupView(behaviour->tile, nullptr);
                      }
                  }));
}

// Recolours the effects under the behaviour in place and at once, without rebuilding the view.
void TilePropertyBase::RecolorGardenEffects(const Ref<TileBehaviour>& behaviour, TileColor color) {
    if (!behaviour || !PuzzleConfig::IsGarden()) {
        return;
    }
    for (const Ref<ITileColorEffect>& effect : behaviour->GetComponentsInChildren<ITileColorEffect>()) {
        effect->SetColor(color);
    }
}

} // namespace velmora
