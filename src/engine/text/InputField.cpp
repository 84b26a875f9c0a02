/*
 * Edits a UTF-8 string from typed characters, keys and presses, and draws a caret over the Text
 * that shows it. Update hands typed characters to Type and keys to Press; what the player changes
 * ends in Edit, which stores the value, sets the caret and raises the event last. LateUpdate then
 * scrolls to the caret and places its image by the current layout. The caret is a byte offset on a
 * grapheme boundary, while the layout counts code points, so CaretPoint converts. The selection is
 * the whole value or nothing, with the caret at the end while it lasts.
 */
#include "engine/text/InputField.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/RectUtility.h"
#include "engine/core/Time.h"
#include "engine/input/Clipboard.h"
#include "engine/input/Input.h"
#include "engine/text/Text.h"
#include "engine/text/Unicode.h"

namespace velmora {
namespace {

constexpr float kCaretWidthInEms = 0.08f;
constexpr float kBlinkSeconds = 0.55f;
constexpr float kSelectionOpacity = 0.25f;
/// A point picks its line first, and only then a place on it.
constexpr float kLineDistanceWeight = 1000;

// The low eight bits of an alignment place text along the line and the bits above them place it in
// the height, so FromTop keeps the former and replaces the latter.
constexpr int kTopOfBox = 1 << 8;
constexpr int kLineAlignmentBits = 0xFF;

/// The same alignment along the line, from the top of the box.
TextAlignment FromTop(TextAlignment alignment) {
    return static_cast<TextAlignment>(kTopOfBox | (static_cast<int>(alignment) & kLineAlignmentBits));
}

/// The box of a caret that stands at this point of a baseline.
Rect CaretBox(Vec2 point, float fontSize) {
    // At font size 50 the caret is 0.08 * 50 = 4 units wide and lies to the right of its point.
    return Rect::FromMinMax(point - Vec2(0, TextLayout::kDescent) * fontSize,
                            point + Vec2(kCaretWidthInEms, TextLayout::kAscent) * fontSize);
}

} // namespace

void InputField::SetText(const std::string& value) {
    // An equal value is left alone, so the caret and a selection stay as they are.
    if (value != _value)
        Edit(value, value.size());
}

void InputField::SetTextWithoutNotify(const std::string& value) {
    _value = value;
    MoveCaret(_value.size());
    Show();
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable())
        return;
    Select();
    _focused = true;
    MoveCaret(_value.size());
    // The caret is a child of the text, so it shares the space in which CaretPoint answers.
    const auto caret = GameObject::Create<RectTransform>("Caret", _textComponent->GetTransform());
    caret->SetLayer(GetGameObject()->Layer());
    _caretImage = caret->AddComponent<Image>();
    _caretImage->SetRaycastTarget(false);
    PlaceCaret();
}

void InputField::DeactivateInputField() {
    // The flag is cleared before anything else, so repeated calls, or one from an `onEndEdit`
    // listener, raise the event once per activation.
    if (!std::exchange(_focused, false))
        return;
    if (_caretImage)
        Destroy(_caretImage->GetGameObject());
    if (_textComponent)
        _textComponent->SetScroll({0, 0});
    onEndEdit.Invoke(_value);
}

void InputField::OnPointerDown(PointerEventData& event) {
    Selectable::OnPointerDown(event);
    // The press that gives the focus leaves the caret at the end; only later presses place it.
    if (!_focused) {
        ActivateInputField();
        return;
    }
    const RectTransform& rect = _textComponent->GetRectTransform();
    if (const auto point = RectUtility::ScreenToLocalPoint(rect, event.position, event.PressEventCamera()))
        MoveCaret(OffsetNearest(*point));
}

void InputField::Awake() {
    Selectable::Awake();
    // Tags must stay visible as typed: CaretPoint takes the code points of the value to be the
    // characters of the layout.
    _textComponent->SetRichText(false);
    _textComponent->SetAutoSize(false);
    _textComponent->SetOverflow(TextOverflow::Overflow);
    _textComponent->SetWrap(lineType != InputLineType::SingleLine);
    if (lineType != InputLineType::SingleLine) {
        // Lines that do not all fit are shown from the first, where a reader starts, and not cut at both ends.
        const Ref<Text> hint = _placeholder ? _placeholder->GetComponent<Text>() : nullptr;
        for (const Ref<Text>& text : {_textComponent, hint}) {
            if (text)
                text->SetAlignment(FromTop(text->Alignment()));
        }
    }
    Show();
}

void InputField::Update() {
    if (!IsInteractable())
        DeactivateInputField();
    if (!_focused)
        return;
    // Characters go in before keys are handled, so an "a" and Enter in the same frame submit a
    // value that has the "a".
    if (!Input::TypedText().empty()) {
        Type(Input::TypedText());
    }
    for (Key key : EnumValues<Key>()) {
        if (Input::IsKeyDown(key)) {
            Press(key);
        }
    }
}

void InputField::LateUpdate() {
    if (!_focused)
        return;
    // The scroll comes first because the caret's point includes it; the other way round the image
    // would trail by a frame.
    ScrollToCaret();
    PlaceCaret();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

// Works on copies and stores them once, so a paste of many characters raises a single change
// event. A selection is replaced by starting from an empty string.
void InputField::Type(std::string_view typed) {
    std::string value = _allSelected ? std::string() : _value;
    size_t caret = _allSelected ? 0 : _caret;
    for (char32_t typedCharacter : Unicode::Decode(typed)) {
        const char32_t character = Accept(value, caret, typedCharacter);
        if (!character)
            continue;
        // Tested on the character that Accept returned. With a limit of 5 and 4 units present, an
        // emoji of 2 units does not fit, and the rest of the input is dropped with it.
        if (characterLimit > 0 && Unicode::Utf16Length(value) + Unicode::Utf16Length(character) > characterLimit)
            break;
        const std::string bytes = Unicode::Encode({&character, 1});
        value.insert(caret, bytes);
        caret += bytes.size();
    }
    Edit(value, caret);
}

char32_t InputField::Accept(const std::string& value, size_t caret, char32_t character) const {
    const bool isAllowedBreak = character == U'\n' && lineType == InputLineType::MultiLineNewline;
    if (Unicode::IsControl(character) && !isAllowedBreak)
        return 0;
    // A filter replaces the content type's check, but control characters have already been refused
    // before it is asked.
    if (onValidateInput)
        return onValidateInput(value, static_cast<int>(caret), character);
    if (contentType == InputContentType::Standard)
        return character;
    // Nothing may go in front of the minus: a 3 typed at the start of "-12" would give "3-12".
    if (caret == 0 && value.starts_with('-'))
        return 0;
    return (character >= U'0' && character <= U'9') || (character == U'-' && caret == 0) ? character : 0;
}

void InputField::Press(Key key) {
    const Vec2 lineStep(0, _textComponent->FontSize() * (TextLayout::kAscent + TextLayout::kDescent));
    switch (key) {
    case Key::Enter: lineType == InputLineType::MultiLineNewline ? Type("\n") : Submit(); break;
    case Key::Backspace: Erase(PreviousBoundary()); break;
    case Key::Delete: Erase(NextBoundary()); break;
    // With everything selected, Left goes to the start and Right stays at the end; both drop the
    // selection through MoveCaret.
    case Key::Left: MoveCaret(_allSelected ? 0 : PreviousBoundary()); break;
    case Key::Right: MoveCaret(NextBoundary()); break;
    case Key::Up: MoveCaret(OffsetNearest(CaretPoint(_caret) + lineStep)); break;
    case Key::Down: MoveCaret(OffsetNearest(CaretPoint(_caret) - lineStep)); break;
    case Key::Home: MoveCaret(0); break;
    case Key::End: MoveCaret(_value.size()); break;
    case Key::SelectAll: SelectAll(); break;
    case Key::Copy:
    case Key::Cut: CopySelection(key == Key::Cut); break;
    case Key::Paste: Type(Clipboard::GetText()); break;
    default: break;
    }
}

void InputField::CopySelection(bool erase) {
    if (!_allSelected) {
        return;
    }
    Clipboard::SetText(_value);
    if (erase) {
        Erase(0);
    }
}

void InputField::SelectAll() {
    MoveCaret(_value.size());
    // Set after MoveCaret, which clears the flag. An empty value never counts as selected.
    _allSelected = !_value.empty();
}

void InputField::Submit() {
    // A copy, since a listener may well empty the field.
    const std::string value = _value;
    // The focus is not given up here, so `onEndEdit` is raised again when the field loses it.
    onSubmit.Invoke(value);
    onEndEdit.Invoke(value);
}

// Removes the bytes between the caret and the other end. Backspace in "abc" with the caret at 2
// gets 1 and leaves "ac" with the caret at 1. With a selection the caret is at the end, so the
// range covers the whole value whichever key was pressed.
void InputField::Erase(size_t otherEnd) {
    const size_t begin = _allSelected ? 0 : std::min(_caret, otherEnd);
    const size_t end = std::max(_caret, otherEnd);
    Edit(_value.substr(0, begin) + _value.substr(end), begin);
}

void InputField::Edit(const std::string& value, size_t caret) {
    const bool changed = value != _value;
    SetTextWithoutNotify(value);
    // Has to follow SetTextWithoutNotify, which puts the caret at the end.
    MoveCaret(caret);
    if (changed)
        onValueChanged.Invoke(value);
}

void InputField::MoveCaret(size_t offset) {
    _caret = offset;
    _allSelected = false;
    // Restarts the blink, so the caret is visible right after each move.
    _caretMoveTime = Time::RealTime();
}

size_t InputField::PreviousBoundary() const {
    const std::vector<size_t> boundaries = Unicode::GraphemeBoundaries(_value);
    // For "aé" the boundaries are 0, 1 and 3: from 3 the search finds 3 itself, and the one before
    // it is 1. At 0 there is none before, hence the test.
    return _caret == 0 ? 0 : *std::prev(std::ranges::lower_bound(boundaries, _caret));
}

size_t InputField::NextBoundary() const {
    const std::vector<size_t> boundaries = Unicode::GraphemeBoundaries(_value);
    return _caret == _value.size() ? _caret : *std::ranges::upper_bound(boundaries, _caret);
}

Vec2 InputField::CaretPoint(size_t offset) const {
    const Rect& box = _textComponent->GetRectTransform().GetRect();
    // Offset 3 in "aé" is 2 code points, which is the index the layout expects.
    const size_t character = Unicode::Decode(std::string_view(_value).substr(0, offset)).size();
    return Vec2(box.x, box.YMax()) + _textComponent->Scroll() + _textComponent->GetLayout().CaretPosition(character);
}

size_t InputField::OffsetNearest(Vec2 point) const {
    // Distances are taken from half the height of a capital above the baseline, so a press on the
    // middle of a letter counts as on its line.
    const float middle = _textComponent->FontSize() * TextLayout::kCapHeight / 2;
    return std::ranges::min(Unicode::GraphemeBoundaries(_value), {}, [&](size_t offset) {
        const Vec2 distance = glm::abs(CaretPoint(offset) + Vec2(0, middle) - point);
        return distance.x + distance.y * kLineDistanceWeight;
    });
}

void InputField::ScrollToCaret() {
    const Rect& box = _textComponent->GetRectTransform().GetRect();
    const Rect caret = CaretBox(CaretPoint(_caret), _textComponent->FontSize());
    const int axis = lineType == InputLineType::SingleLine ? kHorizontal : kVertical;
    // How far the text outgrows the box, with room for a caret behind the last letter.
    const float excess = _textComponent->GetLayout().Size()[axis] + caret.width - box.Size()[axis];

    Vec2 scroll = _textComponent->Scroll();
    scroll[axis] += std::max(0.0f, box.Min()[axis] - caret.Min()[axis]);
    // In a box from 0 to 200, a caret from 210 to 214 moves the text by -14. A text 210 wide has
    // an excess of 210 + 4 - 200 = 14, so the clamp allows it.
    scroll[axis] += std::min(0.0f, box.Max()[axis] - caret.Max()[axis]);
    // Both signs are allowed, since the alignment decides which side overflows. Once the text fits
    // again, the scroll returns to 0.
    scroll[axis] = excess > 0 ? std::clamp(scroll[axis], -excess, excess) : 0;
    _textComponent->SetScroll(scroll);
}

void InputField::PlaceCaret() {
    const float fontSize = _textComponent->FontSize();
    Rect area = CaretBox(CaretPoint(_caret), fontSize);
    // The caret shows for 0.55 s and hides for 0.55 s: 0.6 s after a move it is hidden, at 1.2 s
    // it is back.
    float opacity = Repeat(Time::RealTime() - _caretMoveTime, 2 * kBlinkSeconds) < kBlinkSeconds ? 1 : 0;
    if (_allSelected) {
        // The same image serves as the selection, stretched to one rectangle around the carets at
        // all boundaries.
        for (size_t offset : Unicode::GraphemeBoundaries(_value)) {
            const Rect other = CaretBox(CaretPoint(offset), fontSize);
            area = Rect::FromMinMax(glm::min(area.Min(), other.Min()), glm::max(area.Max(), other.Max()));
        }
        opacity = kSelectionOpacity;
    }
    RectTransform& rect = _caretImage->GetRectTransform();
    rect.SetSize(area.Size());
    rect.SetAnchoredPosition(area.Center() - _textComponent->GetRectTransform().GetRect().Center());
    _caretImage->SetColor(_textComponent->GetColor().WithAlpha(opacity));
}

void InputField::Show() {
    if (_textComponent)
        _textComponent->SetText(_value);
    if (_placeholder)
        _placeholder->SetActive(_value.empty());
}

DESCRIBE(InputField) {
    FIELD(_textComponent);
    OPTIONAL_FIELD(_placeholder);
    // Setting the value through this property uses the silent setter and raises no event.
    NAMED_PROPERTY("text", GetText, SetTextWithoutNotify);
    FIELD(characterLimit);
    FIELD(lineType);
    FIELD(contentType);
    FIELD(onValueChanged);
    FIELD(onSubmit);
    FIELD(onEndEdit);
    HANDLER(ActivateInputField);
}

} // namespace velmora
