/*
 * Shows the chosen option in a caption and, while open, holds two objects: a copy of the list
 * pattern and a blocker behind it. Show builds both, fills the copy with an item for each option
 * and shifts it onto the screen. An item's toggle leads to Choose, which closes the list and sets
 * the value, while a click on the blocker calls Hide. New options and disabling the component also
 * go through Hide, so an open list does not outlast either.
 */
#include "engine/canvas/widgets/Dropdown.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectUtility.h"
#include "engine/canvas/layout/Layout.h"
#include "engine/canvas/widgets/Button.h"
#include "engine/canvas/widgets/Toggle.h"
#include "engine/templates/Template.h"
#include "engine/text/Text.h"

namespace velmora {

namespace {

constexpr int kListSortingOrder = 30000;

void RaiseAbove(GameObject& object, const Canvas& base, int order) {
    const Ref<Canvas> existing = object.GetComponent<Canvas>();
    Canvas& canvas = existing ? *existing : *object.AddComponent<Canvas>();
    canvas.SetOverridesSorting(true);
    canvas.SetSortingLayer(base.GetSortingLayer());
    canvas.SetSortingOrder(order);
}

} // namespace

void Dropdown::SetOptions(std::vector<std::string> options) {
    _options = std::move(options);
    // The open list's items carry indices into the old options, so it has to go. The value is then
    // clamped to the new count, without raising onValueChanged even if that changes it.
    Hide();
    SetValueWithoutNotify(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
    std::vector<std::string> all = _options;
    all.insert(all.end(), options.begin(), options.end());
    SetOptions(std::move(all));
}

void Dropdown::SetValue(int index) {
    const int before = _value;
    SetValueWithoutNotify(index);
    // Compares after clamping: with three options and index 2 chosen, SetValue(9) ends at 2 again
    // and raises nothing.
    if (_value != before) {
        onValueChanged.Invoke(_value);
    }
}

void Dropdown::SetValueWithoutNotify(int index) {
    // The outer max must come last: with no options the upper bound is -1, and the value still
    // ends at 0. The caption checks for that case before it indexes.
    _value = std::max(std::min(index, static_cast<int>(_options.size()) - 1), 0);
    if (_captionText) {
        _captionText->SetText(_options.empty() ? std::string() : _options[_value]);
    }
}

Ref<Text> Dropdown::CaptionText() const {
    return _captionText;
}

void Dropdown::Show() {
    const Ref<Canvas> canvas = Canvas::Of(GetRectTransform());
    if (IsExpanded() || !canvas || !IsInteractable()) {
        return;
    }
    if (!_listPattern || !_listPattern->GetComponentInChildren<Toggle>(true)) {
        Log::Error("The dropdown {0} needs a list with a toggle in it", ObjectName());
        return;
    }
    _list = CreateDropdownList(*_listPattern);
    _list->SetName("Dropdown List");
    RaiseAbove(*_list, *canvas, kListSortingOrder);
    AddItems(*_list->GetComponentInChildren<Toggle>(true));
    _list->SetActive(true);

    RectTransform& screen = canvas->RootCanvas().GetRectTransform();
    KeepListOnScreen(screen);
    _blocker = CreateBlocker(screen);
}

void Dropdown::Hide() {
    // The field is emptied before the object is destroyed, so IsExpanded is false at once and a
    // nested Hide finds nothing left to destroy.
    if (const Ref<GameObject> list = std::exchange(_list, nullptr)) {
        DestroyDropdownList(*list);
    }
    if (const Ref<GameObject> blocker = std::exchange(_blocker, nullptr)) {
        DestroyBlocker(*blocker);
    }
}

void Dropdown::OnPointerClick(PointerEventData&) {
    Show();
}

void Dropdown::Awake() {
    if (_listPattern) {
        _listPattern->SetActive(false);
    }
    // Brings the caption into line with the value the object starts with, and clamps that value to
    // the options.
    SetValueWithoutNotify(_value);
}

void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

Ref<GameObject> Dropdown::CreateDropdownList(GameObject& pattern) {
    return Instantiate(Ref(&pattern), pattern.GetTransform()->Parent());
}

void Dropdown::DestroyDropdownList(GameObject& list) {
    Destroy(&list);
}

Ref<GameObject> Dropdown::CreateBlocker(RectTransform& rootCanvas) {
    RectTransform& blocker =
        RectTransform::Of(*GameObject::Create<RectTransform>("Blocker", &rootCanvas)->GetTransform());
    blocker.SetIgnoresLayout(true);
    blocker.Stretch();
    GameObject& object = *blocker.GetGameObject();
    // One below the list, 29999 against 30000, so the blocker covers the rest of the layer and
    // leaves the list in front.
    RaiseAbove(object, *Canvas::Of(GetRectTransform()), kListSortingOrder - 1);
    object.AddComponent<TouchArea>();
    object.AddComponent<Button>()->onClick.AddListener(Bind(this, &Dropdown::Hide));
    return &object;
}

void Dropdown::DestroyBlocker(GameObject& blocker) {
    Destroy(&blocker);
}

void Dropdown::AddItems(Toggle& pattern) {
    const Ref<GameObject> patternObject = pattern.GetGameObject();
    for (int index = 0; index < std::ssize(_options); ++index) {
        const Ref<GameObject> item = Instantiate(patternObject, pattern.GetTransform()->Parent());
        item->SetName(Concat("Item ", index));
        item->SetActive(true);
        if (const Ref<Text> label = item->GetComponentInChildren<Text>(true)) {
            label->SetText(_options[index]);
        }
        Toggle& toggle = *item->GetComponent<Toggle>();
        toggle.SetIsOnWithoutNotify(index == _value);
        // The listener is added after the toggle's state is set, and ignores the new state:
        // pressing the item already chosen, which may switch it off, still closes the list.
        toggle.onValueChanged.AddListener(Bind(this, [this, index](bool) { Choose(index); }));
    }
    // The pattern is hidden last, once each item has been copied from it, so that only the copies
    // show.
    patternObject->SetActive(false);
}

void Dropdown::KeepListOnScreen(const RectTransform& rootCanvas) {
    RectTransform& list = RectTransform::Of(*_list->GetTransform());
    Layout::ForceRebuild(list);
    const Rect bounds = RectUtility::BoundsIn(list, rootCanvas);
    const Rect screen = rootCanvas.GetRect();
    // Zero on an axis where the list fits. On a screen from 0 to 100, a list from 80 to 120 moves
    // by -20. If the list is larger than the screen, its max edge is the one kept in view.
    const Vec2 shift = glm::min(glm::max(screen.Min() - bounds.Min(), Vec2(0)), screen.Max() - bounds.Max());
    list.SetPosition(list.Position() + rootCanvas.TransformVector({shift, 0}));
}

void Dropdown::Choose(int index) {
    // Closing first lets a listener of onValueChanged find the dropdown closed, and a list it
    // opens again is not closed behind it.
    Hide();
    SetValue(index);
}

DESCRIBE(Dropdown) {
    OPTIONAL_FIELD(_options);
    OPTIONAL_FIELD(_value);
    NAMED_FIELD("caption", _captionText);
    NAMED_FIELD("list", _listPattern);
    NAMED_FIELD("onChange", onValueChanged);
    HANDLER(Hide);
}

} // namespace velmora
