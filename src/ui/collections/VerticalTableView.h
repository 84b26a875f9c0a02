#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class RectTransform;
class ScrollRect;
class VerticalTableView;

/// What a table shows: its cells, from the top, each made or reused when it scrolls into view.
class ITableViewDataSource : public Interface {
public:
    virtual int GetNumberOfCellsForTableView(VerticalTableView& tableView) = 0;
    virtual Vec2 GetSizeForCellInTableView(VerticalTableView& tableView, int index) = 0;
    /// A cell from `GetReusableCell`, or a new object, which the table then places and owns.
    virtual Ref<GameObject> GetCellForIndexInTableView(VerticalTableView& tableView, int index) = 0;
};

/// A vertical scroll of cells that keeps only those in view; cells that leave it wait, by name, to be reused. It
/// chooses them once the frame has moved and laid out the scroll (`Canvas::LaidOut`), so that a cell that comes into
/// view is drawn in that frame, however fast the table glides.
class VerticalTableView : public Component {
    DESCRIBED(VerticalTableView, Component)
public:
    void SetDataSource(const Ref<ITableViewDataSource>& dataSource);
    void ReloadData();
    /// A cell that left the view under this name, or none.
    Ref<GameObject> GetReusableCell(const std::string& identifier);

    /// The distance from the top of the table to the top of the cell.
    float GetScrollYForIndex(int index, bool centred) const;
    float ScrollY() const;
    void SetScrollY(float y);
    float RectHeight() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowCellsInView();
    void Recycle(int index);

    Ref<ScrollRect> _scrollRect;
    Ref<ITableViewDataSource> _dataSource;
    std::vector<float> _tops;
    std::vector<float> _heights;
    std::map<int, Ref<GameObject>> _visible;
    std::multimap<std::string, Ref<GameObject>> _reusable;
};

} // namespace velmora
