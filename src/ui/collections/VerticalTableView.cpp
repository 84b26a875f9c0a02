/*
 * Lays cells of varying heights end to end and keeps live only those that overlap the viewport.
 * ReloadData fills _tops and _heights, index for index, from the data source; ShowCellsInView
 * compares them with the scroll offset, fetches cells that come in and recycles those that go out.
 * It runs on Canvas::LaidOut while the component is enabled, and directly after a reload or
 * SetScrollY.
 */
#include "ui/collections/VerticalTableView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"

namespace velmora {

void VerticalTableView::SetDataSource(const Ref<ITableViewDataSource>& dataSource) {
    _dataSource = dataSource;
    ReloadData();
}

void VerticalTableView::ReloadData() {
    // Recycle erases from _visible, so the loop walks a copy.
    for (const auto& [index, cell] : std::map(_visible)) {
        Recycle(index);
    }
    _tops.clear();
    _heights.clear();
    if (!_dataSource) {
        return;
    }
    float top = 0;
    const int count = _dataSource->GetNumberOfCellsForTableView(*this);
    for (int index = 0; index < count; ++index) {
        const float height = _dataSource->GetSizeForCellInTableView(*this, index).y;
        _tops.push_back(top);
        _heights.push_back(height);
        top += height;
    }
    RectTransform& content = *_scrollRect->Content();
    content.SetSizeDelta({content.SizeDelta().x, top});
    ShowCellsInView();
}

Ref<GameObject> VerticalTableView::GetReusableCell(const std::string& identifier) {
    const auto found = _reusable.find(identifier);
    if (found == _reusable.end()) {
        return nullptr;
    }
    const Ref<GameObject> cell = found->second;
    _reusable.erase(found);
    if (cell) {
        cell->SetActive(true);
    }
    return cell;
}

float VerticalTableView::GetScrollYForIndex(int index, bool centred) const {
    if (index < 0 || index >= std::ssize(_tops)) {
        return 0;
    }
    return _tops[index] + (centred ? _heights[index] / 2 : 0);
}

float VerticalTableView::ScrollY() const {
    return _scrollRect->Content()->AnchoredPosition().y;
}

void VerticalTableView::SetScrollY(float y) {
    // Content shorter than the viewport gives 0, which holds it at the top; content of 1000 in a
    // viewport of 600 caps y at 400.
    const float most = std::max(_scrollRect->Content()->SizeDelta().y - RectHeight(), 0.0f);
    RectTransform& content = *_scrollRect->Content();
    content.SetAnchoredPosition({content.AnchoredPosition().x, std::clamp(y, 0.0f, most)});
    _scrollRect->StopMovement();
    ShowCellsInView();
}

float VerticalTableView::RectHeight() const {
    return _scrollRect->Viewport().RectSize().y;
}

void VerticalTableView::OnEnable() {
    Canvas::LaidOut() += Bind(this, &VerticalTableView::ShowCellsInView);
}

void VerticalTableView::OnDisable() {
    Canvas::LaidOut() -= Bind(this, &VerticalTableView::ShowCellsInView);
}

void VerticalTableView::ShowCellsInView() {
    if (!_dataSource || !_scrollRect) {
        return;
    }
    const float from = ScrollY();
    const float to = from + RectHeight();
    for (int index = 0; index < std::ssize(_tops); ++index) {
        // Strict at both edges: with cells 100 high, an offset of 100 and a viewport of 200, cells
        // 1 and 2 are in view, while cell 0 ends at 100 and cell 3 starts at 300, so both are out.
        const bool inView = _tops[index] < to && _tops[index] + _heights[index] > from;
        const bool shown = _visible.contains(index);
        if (inView && !shown) {
            const Ref<GameObject> cell = _dataSource->GetCellForIndexInTableView(*this, index);
            if (!cell) {
                // Left out of _visible, so the next pass asks for this cell again.
                continue;
            }
            cell->GetTransform()->SetParent(_scrollRect->Content(), false);
            RectTransform& rect = *cell->GetComponent<RectTransform>();
            rect.SetAnchorMin({0.5f, 1});
            rect.SetAnchorMax({0.5f, 1});
            rect.SetPivot({0.5f, 1});
            rect.SetSizeDelta(_dataSource->GetSizeForCellInTableView(*this, index));
            // Anchors and pivot sit at the top centre and y grows upwards, so a cell lies at minus
            // its top.
            rect.SetAnchoredPosition({0, -_tops[index]});
            _visible[index] = cell;
        } else if (!inView && shown) {
            Recycle(index);
        }
    }
}

void VerticalTableView::Recycle(int index) {
    const Ref<GameObject> cell = _visible[index];
    _visible.erase(index);
    if (cell) {
        cell->SetActive(false);
        // The key is the object's name at this moment, so GetReusableCell finds the cell only
        // under that name.
        _reusable.emplace(cell->Name(), cell);
    }
}

DESCRIBE(VerticalTableView) {
    FIELD(_scrollRect);
}

} // namespace velmora
