#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ExpansionMessage;
class FontController;

/// One entry of the episode list: a room, an event's room or a feature's card. The list sets each cell up through its
/// own class and then drives it through this.
class EpisodeCellView : public Component {
    DESCRIBED(EpisodeCellView, Component)
public:
    virtual Ptr<ExpansionMessage> Expansion() const = 0;
    virtual void SetExpansion(const Ptr<ExpansionMessage>& expansion) = 0;
    /// Takes the size that the list gives the cell, selected or not, without animation.
    virtual void RefreshSize() = 0;
    virtual void TweenToSize(Vec2 newSize, float scale) = 0;
    virtual void LoadAssetBundle() = 0;
    /// The selection has moved onto or away from the cell.
    virtual void RefreshItemOnScroll() = 0;
    /// Absent for a cell whose enter button has no label.
    virtual Ref<FontController> EnterButtonTextObject() const = 0;
    virtual void SetEnterButtonText(const std::string& text) = 0;
    virtual void SetEnterButtonEnabled(bool enabled) = 0;
    /// A card that places a piece of furniture in a room has a place button beside its enter button.
    virtual bool HasPlaceButton() const { return false; }
    virtual void SetPlaceButtonText(const std::string& /*text*/) {}
    /// A card that holds a row of its own entries: how many, and which is chosen, which the rooms build's scroll bar
    /// follows and moves.
    virtual int DIYCellCount() const { return 0; }
    virtual int SelectedDIYIndex() const { return 0; }
    virtual void DebugScrollBarScroll(float /*value*/) {}
    /// Cells far from the viewport keep their texts blank.
    virtual void RefreshVisibleText(bool showText) = 0;
    /// Whether the cell is still growing or shrinking to its size, which moves the cells after it.
    virtual bool PerformingTween() const { return false; }

    /// The first cell of a list that has this set gives the list its spacing.
    bool overrideScrollContainerSpacing = false;
    float scrollContainerSpacing = 270;
};

} // namespace velmora
