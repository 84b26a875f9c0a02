#pragma once

#include "engine/text/TextBody.h"
#include "engine/types/TypeInfo.h"

namespace velmora {

/// The part of the field table that every component with a TextBody has.
template <class Self>
void DescribeTextBody(TypeInfo& type) {
    NAMED_PROPERTY("text", GetText, SetText);
    NAMED_PROPERTY("font", FontName, SetFontName);
    PROPERTY(FontSize);
    PROPERTY(AutoSize);
    PROPERTY(MinFontSize);
    PROPERTY(MaxFontSize);
    NAMED_PROPERTY("textAlign", Alignment, SetAlignment);
    PROPERTY(Wrap);
    PROPERTY(KeepLastWordsTogether);
    PROPERTY(BreakLongWords);
    PROPERTY(Overflow);
    NAMED_PROPERTY("richText", IsRichText, SetRichText);
    PROPERTY(LineSpacing);
    PROPERTY(CharacterSpacing);
    NAMED_PROPERTY("fontStyle", FontStyleNames, SetFontStyleNames);
    PROPERTY(Weight);
    PROPERTY(OutlineWidth);
    PROPERTY(OutlineColor);
    PROPERTY(ShadowColor);
    PROPERTY(ShadowOffset);
    PROPERTY(ShadowSoftness);
    PROPERTY(GradientTop);
    PROPERTY(GradientBottom);
    // After its colours, which turn it on, so that a clone ends as its original is.
    NAMED_PROPERTY("gradient", HasGradient, SetHasGradient);
    PROPERTY(OverrideColorTags);
    PROPERTY(MaxVisibleCharacters);
}

} // namespace velmora
