#pragma once

#include "messages/puzzle/MessageHelpers.h"
#include "messages/puzzle/TileKindMessages.h"
#include "puzzle/tiles/ITileProperty.h"

namespace velmora {

class MeshRenderer;

/// What the kinds of tile share: a view made from a template, a goal item made once, and changes that show late.
class TilePropertyBase : public ITileProperty {
public:
    Ptr<RecipeItemMessage> RecipeItem() override;
    Ref<GameObject> ViewObject() const override { return _viewRoot; }
    /// Loads TemplatePath() under a new root, and calls OnViewLoaded when that worked.
    void SetupView(const Ptr<Tile>& parent, const Ptr<ITileProperty>& previousProperty) override;
    void DestroyView(bool shouldScore, bool isRecipe) override;
    Ref<Animator> HintAnimator() const override { return _hintAnimator; }

protected:
    using ITileProperty::ITileProperty;

    /// Empty for a kind that shows nothing.
    virtual std::string TemplatePath() const { return {}; }
    virtual std::string ViewRootName() const;
    /// Where a kind looks up the parts of its template and shows its state.
    virtual void OnViewLoaded(const Ptr<Tile>& /*parent*/, const Ref<GameObject>& /*loaded*/) {}
    /// By default, an item that names the kind's type and nothing else.
    virtual Ptr<RecipeItemMessage> MakeRecipeItem() const;
    void ForgetRecipeItem() { _recipeItem = nullptr; }

    /// The instance of the template; absent without a view.
    Ref<GameObject> LoadedObject() const { return _loadedObject; }
    /// Makes the object's animator, added if need be, the hint animator.
    void SetupHintAnimator(const Ref<GameObject>& object, bool disable = true);
    /// The mesh renderer of the view's descendant of that name or, with no name, the view's first.
    Ref<MeshRenderer> FindRenderer(std::string_view name = {}) const;
    /// The drawing order of a block in the Collapse family. None in other rulesets, and without a view. With no slot
    /// given, the tile's own counts.
    std::optional<int> CollapseSortOrder(const Ref<Slot>& slot) const;

    /// Runs the update after `delay`, or at once when there is no delay or no behaviour to wait on. It is dropped
    /// when the tile's view goes first.
    void UpdateAfterDelay(const Ref<TileBehaviour>& behaviour, float delay, const Action<>& update);
    /// The usual SetColorWithDelay: after the delay, `storeColor` runs and the view is built again.
    void RecolorAfterDelay(const Ref<TileBehaviour>& behaviour, float delay, const Action<>& storeColor);
    /// In the Garden ruleset, tells the colour effects under the tile of a coming colour.
    static void RecolorGardenEffects(const Ref<TileBehaviour>& behaviour, TileColor color);

private:
    Ref<GameObject> _viewRoot;
    Ref<GameObject> _loadedObject;
    Ref<Animator> _hintAnimator;
    Ptr<RecipeItemMessage> _recipeItem;
};

/// A kind whose saved state is its private copy of its settings.
template <class Message, class Base = TilePropertyBase>
class TilePropertyWithMessage : public Base {
public:
    Ptr<Message> message = New<Message>();

    void SetupWithMessage(const Ptr<ProtobufMessage>& msg) override { message = SettingsCopy<Message>(msg); }
    Ptr<ProtobufMessage> MessageCopy() const override { return CopyOf(message); }

protected:
    using Base::Base;
};

/// A fixture of the board: nothing hits, removes or moves it, and no special or match beside it reaches it.
template <class Base>
class TilePropertyFixture : public Base {
public:
    bool UpdateWithMatch(const Ptr<Tile>&, const Ptr<Match>&, float) override { return false; }
    bool CanBeRemoved() const override { return false; }
    int Hitpoints() const override { return 0; }
    bool CanFall() const override { return false; }
    bool AffectedBySpecialTileType(SpecialTileType) const override { return false; }
    bool AffectedBySpecialSwapType(SpecialSwapType) const override { return false; }
    bool AffectedByAdjacentMatch(const Ref<Slot>&) const override { return false; }

protected:
    using Base::Base;
};

} // namespace velmora
