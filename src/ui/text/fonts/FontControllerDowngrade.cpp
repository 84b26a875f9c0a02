/*
 * Switches a label between its rich text and a plain one drawn with a device font. Downgrading
 * disables the rich label, finds or creates a plain child and copies alignment, style, effects and
 * layout settings to it; upgrading reverses the switch but keeps the child for reuse. The rich
 * label remains the source of the settings while it is disabled. Two flags remember which layout
 * components a downgrade added to this object, so that the upgrade removes only those.
 */
#include "ui/text/fonts/FontController.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/canvas/layout/LinearLayoutGroup.h"
#include "engine/text/Shadow.h"
#include "engine/text/Text.h"
#include "ui/text/effects/GradientEffect.h"
#include "ui/text/fonts/OSFontManager.h"
#include "ui/text/fonts/TextDowngradeButtonRedirect.h"

namespace velmora {
namespace {

constexpr char kPlainTextName[] = "PlainText";
/// The rich label measures its effects in ems, the plain one in fifths of them.
constexpr float kEffectUnitsPerEm = 5;
constexpr float kOutlineDistancePerWidth = 3;
constexpr float kShadowDistancePerOffset = 2;
// Compared with the squared length of an RGBA colour, so only one that is about zero in every
// channel counts as unset. Opaque black (0, 0, 0, 1) has length 1 and is used.
constexpr float kUnsetColorLengthSquared = 1e-10f;

struct AnchorMapping {
    TextAlignment alignment;
    TextAnchor anchor;
};

/// The first nine are in the order of TextAnchor.
constexpr AnchorMapping kAnchors[] = {
    {TextAlignment::TopLeft, TextAnchor::UpperLeft},        {TextAlignment::Top, TextAnchor::UpperCenter},
    {TextAlignment::TopRight, TextAnchor::UpperRight},      {TextAlignment::Left, TextAnchor::MiddleLeft},
    {TextAlignment::Center, TextAnchor::MiddleCenter},      {TextAlignment::Right, TextAnchor::MiddleRight},
    {TextAlignment::BottomLeft, TextAnchor::LowerLeft},     {TextAlignment::Bottom, TextAnchor::LowerCenter},
    {TextAlignment::BottomRight, TextAnchor::LowerRight},   {TextAlignment::BaselineLeft, TextAnchor::UpperLeft},
    {TextAlignment::Baseline, TextAnchor::UpperCenter},     {TextAlignment::BaselineRight, TextAnchor::UpperRight},
    {TextAlignment::MidlineLeft, TextAnchor::MiddleLeft},   {TextAlignment::Midline, TextAnchor::MiddleCenter},
    {TextAlignment::MidlineRight, TextAnchor::MiddleRight}, {TextAlignment::CaplineLeft, TextAnchor::MiddleLeft},
    {TextAlignment::Capline, TextAnchor::MiddleCenter},     {TextAlignment::CaplineRight, TextAnchor::MiddleRight},
};

// ConvertStyleRichToPlain casts the masked bits straight to the plain enum, which works only while
// both number their styles alike.
static_assert(static_cast<int>(PlainFontStyle::BoldAndItalic) == (FontStyles::kBold | FontStyles::kItalic));
// JoinParentLayout casts an anchor to a RectAlignment; this checks that the two enums agree at
// their last value.
static_assert(static_cast<int>(TextAnchor::LowerRight) == static_cast<int>(RectAlignment::BottomRight));

template <class T>
Ref<T> GetOrAdd(GameObject& object) {
    const Ref<T> component = object.GetComponent<T>();
    return component ? component : object.AddComponent<T>();
}

void AddUnconstrainedFitter(GameObject& object) {
    const Ref<ContentSizeFitter> fitter = GetOrAdd<ContentSizeFitter>(object);
    fitter->SetHorizontalFit(FitMode::Unconstrained);
    fitter->SetVerticalFit(FitMode::Unconstrained);
}

} // namespace

// The new text only decides font, size and offsets by its script; it is not written into the plain
// label here.
void FontController::DowngradeFont(std::string_view newText) {
    // A second pass would find the layout components that the first one added, take them for the
    // object's own and clear the flags, and UpgradeFont would then leave them behind.
    if (_hasDowngraded)
        return;
    if (!_richText) {
        Log::Warning("{0} has no rich-text label to downgrade", ObjectName());
        return;
    }
    _richText->SetEnabled(false);
    if (!_plainText)
        CreatePlainText(newText);
    RedirectButton(_plainText);

    const TextAnchor anchor = ConvertAlignmentRichToPlain(_richText->Alignment());
    // The anchor doubles as an index into the first nine rows, which reduces baseline, midline and
    // capline alignments to basic ones: CaplineLeft gives MiddleLeft, row 3, and so Left.
    _plainText->SetAlignment(kAnchors[static_cast<int>(anchor)].alignment);
    CopyStyle(newText);
    CopyEffects();
    JoinParentLayout(anchor);
    _hasDowngraded = true;
}

void FontController::UpgradeFont() {
    if (_richText) {
        _richText->SetEnabled(true);
        RedirectButton(_richText);
        // Clearing the flag as it is read keeps a second upgrade from destroying a group that
        // something else has added in the meantime.
        if (std::exchange(_layoutGroupAdded, false))
            DestroyImmediate(GetComponent<HorizontalLayoutGroup>());
    }
    if (_plainText) {
        // The plain object stays in place for the next downgrade, so emptying its text is what
        // stops it from showing.
        _plainText->SetText({});
        DestroyImmediate(_plainText->GetComponent<ContentSizeFitter>());
        if (std::exchange(_contentSizeFitterAdded, false))
            DestroyImmediate(GetComponent<ContentSizeFitter>());
    }
    _hasDowngraded = false;
}

// Reuses a child of the expected name if there is one, so a label that already has its plain twin
// does not get a second. The size limits lose their fractions: 18.7 to 40.5 becomes 18 to 40.
void FontController::CreatePlainText(std::string_view newText) {
    const Ref<Transform> child = GetTransform()->Find(kPlainTextName);
    _plainTextObject =
        child ? Ref(child->GetGameObject()) : GameObject::Create<RectTransform>(kPlainTextName, GetTransform());
    _plainTextObject->SetLayer(GetGameObject()->Layer());
    _plainTextObject->SetActive(true);
    _plainText = GetOrAdd<Text>(*_plainTextObject);
    _plainText->SetAutoSize(_richText->AutoSize());
    _plainText->SetMinFontSize(std::trunc(_richText->MinFontSize()));
    _plainText->SetMaxFontSize(std::trunc(_richText->Style().LargestFontSize()));

    RectTransform& rect = _plainText->GetRectTransform();
    rect.SetPivot(Vec2(0.5f));
    rect.Stretch();
    if (!_skipDowngradeOffset && IsCJK(_plainText->GetText()))
        ApplyOffsets(_richTextRect ? _richTextRect->Height() : _richTextHeight, IsCJK(newText));
}

void FontController::ApplyOffsets(float height, bool isCJK) {
    const LocalizationManager& localization = LocalizationManager::Instance();
    RectTransform& rect = _plainText->GetRectTransform();
    rect.SetOffsetMin(localization.GetTextOffsetMin(_richText->Alignment(), height, isCJK));
    rect.SetOffsetMax(localization.GetTextOffsetMax(_richText->Alignment(), height, isCJK));
}

// Rounds the rich size, then lets a configured size above zero replace it. The Japanese size
// counts only when _downgradeCnKoFontSize is set too: with 36 there and 34 for Japanese, Japanese
// text gets 34 and other CJK text 36; with 0 for Japanese, both get 36.
void FontController::CopySize(TextStyle& plain, std::string_view newText) const {
    const TextStyle& rich = _richText->Style();
    int size = RoundToInt(rich.fontSize);
    if (IsCJK(newText)) {
        if (rich.autoSize && !_autosizeCJK) {
            size = RoundToInt(rich.LargestFontSize());
            plain.autoSize = false;
        }
        if (_downgradeCnKoFontSize > 0)
            size = IsJapanese(newText) && _downgradeJaFontSize > 0 ? _downgradeJaFontSize : _downgradeCnKoFontSize;
    } else if (_downgradeFIGSFontSize > 0) {
        size = _downgradeFIGSFontSize;
        plain.autoSize = false;
    }
    plain.fontSize = static_cast<float>(size);
}

// Starts from the plain label's current style, so a setting that is not copied, such as the line
// spacing when DowngradeLineSpacing is zero, keeps its value.
void FontController::CopyStyle(std::string_view newText) {
    const TextStyle& rich = _richText->Style();
    TextStyle plain = _plainText->Style();
    CopySize(plain, newText);
    plain.font = OSFontManager::FallbackFont(IsJapanese(newText));
    // Normal stands for "not chosen", so it cannot be used to turn off the rich label's bold or
    // italic.
    const bool hasOwnStyle = DowngradeFontStyle != PlainFontStyle::Normal;
    plain.fontStyle = static_cast<int>(hasOwnStyle ? DowngradeFontStyle : ConvertStyleRichToPlain(rich.fontStyle));
    if (DowngradeLineSpacing > 0)
        plain.lineSpacing = DowngradeLineSpacing;
    plain.richText = rich.richText;
    const bool truncates = rich.overflow == TextOverflow::Truncate;
    plain.wrap = rich.wrap || truncates;
    plain.breakLongWords = rich.breakLongWords;
    // A text that does not wrap overflows sideways; the renderer has no mode that also drops its extra lines.
    plain.overflow = truncates ? TextOverflow::Truncate : TextOverflow::Overflow;
    _plainText->SetStyle(plain);

    const Vec4 ownColor = _downgradeFontColor.ToVec4();
    const bool hasOwnColor = glm::dot(ownColor, ownColor) >= kUnsetColorLengthSquared;
    _plainText->SetColor(hasOwnColor ? _downgradeFontColor : _richText->GetColor());
    // The converted style holds bold and italic alone, so the case styles survive only in these
    // two flags.
    _isLower = rich.fontStyle & FontStyles::kLowerCase;
    _isUpper = rich.fontStyle & FontStyles::kUpperCase;
}

void FontController::CopyEffects() {
    const TextLook& look = _richText->Look();
    if (look.outlineWidth > 0 && !_plainTextObject->GetComponent<Outline>()) {
        const Ref<Outline> outline = _plainTextObject->AddComponent<Outline>();
        outline->effectColor = look.outlineColor;
        // A width of 0.2 gives 3 * 0.2 * 5 = 3 units on both axes.
        outline->effectDistance = Vec2(kOutlineDistancePerWidth * look.outlineWidth * kEffectUnitsPerEm);
    }
    if (look.gradient) {
        const Ref<GradientEffect> gradient = GetOrAdd<GradientEffect>(*_plainTextObject);
        gradient->gradientMode = GradientMode::Local;
        gradient->SetVertex1(look.gradientTop);
        gradient->SetVertex2(look.gradientBottom);
        gradient->overwriteAllColor = look.overrideColorTags;
    }
    if (look.shadowColor.a > 0 && !_plainTextObject->GetComponent<Shadow>()) {
        const Ref<Shadow> shadow = _plainTextObject->AddComponent<Shadow>();
        shadow->effectColor = look.shadowColor;
        shadow->effectDistance = kShadowDistancePerOffset * look.shadowOffset * kEffectUnitsPerEm;
    }
}

void FontController::JoinParentLayout(TextAnchor anchor) {
    const Ref<Transform> parent = GetTransform()->Parent();
    if (!parent || !parent->GetComponent<LayoutGroup>())
        return;
    // Both flags have to be set before GetOrAdd runs, because afterwards the components exist
    // either way.
    _layoutGroupAdded = !GetComponent<HorizontalLayoutGroup>();
    _contentSizeFitterAdded = !GetComponent<ContentSizeFitter>();
    const Ref<HorizontalLayoutGroup> group = GetOrAdd<HorizontalLayoutGroup>(*GetGameObject());
    group->SetExpandsWidth(false);
    group->SetExpandsHeight(false);
    group->SetChildAlignment(static_cast<RectAlignment>(anchor));
    AddUnconstrainedFitter(*GetGameObject());
    AddUnconstrainedFitter(*_plainTextObject);
}

void FontController::RedirectButton(const Ref<Text>& label) const {
    if (const auto redirect = GetComponent<TextDowngradeButtonRedirect>())
        redirect->UpdateTargetGraphic(label);
}

TextAnchor FontController::ConvertAlignmentRichToPlain(TextAlignment alignment) const {
    const auto* found = std::ranges::find(kAnchors, alignment, &AnchorMapping::alignment);
    if (found != std::end(kAnchors))
        return found->anchor;
    Log::Info("Localized Alignment not handled: {0} for {1}", alignment, ObjectName());
    return TextAnchor::MiddleLeft;
}

PlainFontStyle FontController::ConvertStyleRichToPlain(int fontStyle) {
    return static_cast<PlainFontStyle>(fontStyle & (FontStyles::kBold | FontStyles::kItalic));
}

} // namespace velmora
