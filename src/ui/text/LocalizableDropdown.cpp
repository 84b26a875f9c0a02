/*
 * Extends the base dropdown with a sorting layer, open and closed decorations, a reusable blocker
 * and labels rewritten through their FontControllers. A click closes an open list or lets the base
 * class open one, after which the new list gets its layer and its labels are rewritten. The
 * overrides that create and destroy the list switch the decorations, so these follow the list
 * however it is opened or closed.
 */
#include "ui/text/LocalizableDropdown.h"

#include "engine/canvas/Canvas.h"
#include "engine/text/Text.h"
#include "ui/text/fonts/FontController.h"

namespace velmora {

void LocalizableDropdown::Awake() {
    Dropdown::Awake();
    const std::vector<Ref<Canvas>> canvases = GetComponentsInChildren<Canvas>(true);
    if (canvases.size() > 1)
        Log::Error("Cannot have multiple canvases on dropdown.");
    // With several canvases the error is only logged, and the first one still decides the layer.
    if (!canvases.empty())
        _sortingLayerID = canvases.front()->GetSortingLayer();
    ShowDecorations(IsExpanded());
}

void LocalizableDropdown::OnPointerClick(PointerEventData& event) {
    if (IsExpanded()) {
        Hide();
        return;
    }
    Dropdown::OnPointerClick(event);
    // The list exists only once the base class has opened it, and it is found by name, so this
    // lookup depends on the base class calling it "Dropdown List".
    if (IsExpanded() && _sortingLayerID != SortingLayer::Default)
        GetTransform()->Find("Dropdown List")->GetComponent<Canvas>()->SetSortingLayer(_sortingLayerID);
    UpdateLocalization();
}

void LocalizableDropdown::UpdateLocalization() {
    for (const Ref<FontController>& label : GetComponentsInChildren<FontController>()) {
        // Setting a label to the text it already holds looks redundant, but it sends text written
        // straight to the Text through the FontController.
        if (const Ref<Text> text = label->RichLabel())
            label->SetText(text->GetText());
    }
}

Ref<GameObject> LocalizableDropdown::CreateDropdownList(GameObject& pattern) {
    ShowDecorations(true);
    return Dropdown::CreateDropdownList(pattern);
}

void LocalizableDropdown::DestroyDropdownList(GameObject& list) {
    ShowDecorations(false);
    Dropdown::DestroyDropdownList(list);
}

Ref<GameObject> LocalizableDropdown::CreateBlocker(RectTransform& rootCanvas) {
    if (!_customBlocker)
        return Dropdown::CreateBlocker(rootCanvas);
    _customBlocker->SetActive(true);
    return _customBlocker;
}

void LocalizableDropdown::DestroyBlocker(GameObject& blocker) {
    // The custom blocker is only hidden, because CreateBlocker hands out the same object next
    // time; any other blocker came from the base class and goes back to it.
    if (_customBlocker == &blocker)
        blocker.SetActive(false);
    else
        Dropdown::DestroyBlocker(blocker);
}

void LocalizableDropdown::ShowDecorations(bool open) {
    if (_dropdownClosedContainer)
        _dropdownClosedContainer->SetActive(!open);
    if (_dropdownOpenContainer)
        _dropdownOpenContainer->SetActive(open);
}

DESCRIBE(LocalizableDropdown) {
    OPTIONAL_FIELD(_customBlocker);
    OPTIONAL_FIELD(_dropdownClosedContainer);
    OPTIONAL_FIELD(_dropdownOpenContainer);
}

} // namespace velmora
