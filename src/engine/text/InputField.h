#pragma once

#include "engine/canvas/widgets/Selectable.h"
#include "engine/scene/BoundEvent.h"

namespace velmora {

class Image;
class Text;
enum class Key : int32_t;

/// The last two wrap. Enter submits, except in the last.
NAMED_ENUM(InputLineType, SingleLine, MultiLineSubmit, MultiLineNewline);
NAMED_ENUM(InputContentType, Standard, Integer);

/// A control that the player types into. It shows its value literally in a Text, which it scrolls to follow the
/// caret, so that Text belongs under a RectMask.
class InputField : public Selectable {
    DESCRIBED(InputField, Selectable)
public:
    /// Is given the value, the caret's byte offset and a typed character. Answers the character to insert, or 0.
    using CharacterFilter = Delegate<char32_t(const std::string&, int, char32_t)>;

    const std::string& GetText() const { return _value; }
    /// Raises `onValueChanged` inside the call, when the value really changes. The limit and the filter apply to
    /// typing only.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);
    Ref<Text> TextComponent() const { return _textComponent; }

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    void DeactivateInputField();

    void OnPointerDown(PointerEventData& event) override;
    void OnDeselect() override { DeactivateInputField(); }

    /// In UTF-16 units; 0 for none.
    int characterLimit = 0;
    InputLineType lineType = InputLineType::SingleLine;
    InputContentType contentType = InputContentType::Standard;
    CharacterFilter onValidateInput;
    BoundEvent<std::string> onValueChanged;
    BoundEvent<std::string> onSubmit;
    /// Raised after `onSubmit`, and when the field loses the focus.
    BoundEvent<std::string> onEndEdit;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    void Type(std::string_view typed);
    char32_t Accept(const std::string& value, size_t caret, char32_t character) const;
    void Press(Key key);
    void CopySelection(bool erase);
    void SelectAll();
    void Submit();
    void Erase(size_t otherEnd);
    void Edit(const std::string& value, size_t caret);
    void MoveCaret(size_t offset);
    size_t PreviousBoundary() const;
    size_t NextBoundary() const;

    /// In the text's own space, on the baseline.
    Vec2 CaretPoint(size_t offset) const;
    size_t OffsetNearest(Vec2 point) const;
    void ScrollToCaret();
    void PlaceCaret();
    void Show();

    std::string _value;
    Ref<Text> _textComponent;
    /// Shown while the value is empty.
    Ref<GameObject> _placeholder;

    bool _focused = false;
    size_t _caret = 0;
    bool _allSelected = false;
    float _caretMoveTime = 0;
    Ref<Image> _caretImage;
};

} // namespace velmora
