#pragma once

#include "engine/canvas/widgets/Dropdown.h"
#include "engine/graphics/SortingLayer.h"

namespace velmora {

/// A dropdown whose labels pass through their FontControllers, with decorations for its open and closed states.
class LocalizableDropdown : public Dropdown {
    DESCRIBED(LocalizableDropdown, Dropdown)

public:
    void OnPointerClick(PointerEventData& event) override;
    /// Applies the emoji and font rules to the texts that the dropdown wrote directly.
    void UpdateLocalization();

protected:
    void Awake() override;
    Ref<GameObject> CreateDropdownList(GameObject& pattern) override;
    void DestroyDropdownList(GameObject& list) override;
    Ref<GameObject> CreateBlocker(RectTransform& rootCanvas) override;
    void DestroyBlocker(GameObject& blocker) override;

private:
    void ShowDecorations(bool open);

    Ref<GameObject> _customBlocker;
    Ref<GameObject> _dropdownClosedContainer;
    Ref<GameObject> _dropdownOpenContainer;
    SortingLayer _sortingLayerID = SortingLayer::Default;
};

} // namespace velmora
