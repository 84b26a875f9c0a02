#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "engine/scene/BoundEvent.h"

namespace velmora {

class Text;
class Toggle;

/// A control that shows one of several texts and opens a list to choose another. The list is a copy of an inactive
/// object of the template, in which the one toggle, with a text under it, is the pattern for the items.
class Dropdown : public Selectable {
    DESCRIBED(Dropdown, Selectable)

public:
    const std::vector<std::string>& Options() const { return _options; }
    void SetOptions(std::vector<std::string> options);
    void AddOptions(const std::vector<std::string>& options);

    /// The index of the chosen option.
    int GetValue() const { return _value; }
    /// Raises `onValueChanged` inside the call, when the choice really changes.
    void SetValue(int index);
    void SetValueWithoutNotify(int index);
    Ref<Text> CaptionText() const;

    bool IsExpanded() const { return static_cast<bool>(_list); }
    /// Opens the list as the child "Dropdown List", above everything else on the sorting layer.
    void Show();
    void Hide();

    void OnPointerClick(PointerEventData& event) override;

    BoundEvent<int> onValueChanged;

protected:
    void Awake() override;
    void OnDisable() override;

    virtual Ref<GameObject> CreateDropdownList(GameObject& pattern);
    virtual void DestroyDropdownList(GameObject& list);
    /// The blocker covers the screen behind the open list, and a touch on it closes the list.
    virtual Ref<GameObject> CreateBlocker(RectTransform& rootCanvas);
    virtual void DestroyBlocker(GameObject& blocker);

private:
    void AddItems(Toggle& pattern);
    void KeepListOnScreen(const RectTransform& rootCanvas);
    void Choose(int index);

    std::vector<std::string> _options;
    int _value = 0;
    Ref<Text> _captionText;
    Ref<GameObject> _listPattern;
    Ref<GameObject> _list;
    Ref<GameObject> _blocker;
};

} // namespace velmora
