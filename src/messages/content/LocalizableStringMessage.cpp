/*
 * Reads and writes a text by its language code through the record's field table, so a member's
 * name doubles as its code and the lists at the end decide which codes are found.
 */
#include "messages/content/LocalizableStringMessage.h"

#include "messages/base/Fields.h"

namespace velmora {

const std::string& LocalizableStringMessage::GetValue(std::string_view code) const {
    static const std::string kNone;
    const MetaFieldInfo* field = GetMetaType().Find(code);
    // The cast holds only while every registered field is a std::string.
    return field ? *static_cast<const std::string*>(field->GetValue(*this)) : kNone;
}

bool LocalizableStringMessage::SetValue(std::string_view code, std::string text) {
    const MetaFieldInfo* field = GetMetaType().Find(code);
    if (field) {
        field->SetValue(*this, &text);
    }
    return field != nullptr;
}

bool LanguageSupportMessage::Supports(std::string_view code) const {
    const MetaFieldInfo* field = GetMetaType().Find(code);
    // English is answered by its code alone, as the flags below have no entry for it.
    return code == "en" || (field && !field->IsUnset(*this));
}

RECORD_FIELDS(LocalizableStringMessage) {
    PROTO(1, en);
    PROTO(2, de);
    PROTO(3, es);
    PROTO(4, fr);
    PROTO(5, it);
    PROTO(6, ja);
    PROTO(7, ko);
    PROTO(8, zh_hans);
    PROTO(9, pt_br);
    PROTO(10, zh_hant);
}

// Numbering starts at 2 so that a language has the same number here as among the texts: de is 2 in
// both.
RECORD_FIELDS(LanguageSupportMessage) {
    PROTO(2, de);
    PROTO(3, es);
    PROTO(4, fr);
    PROTO(5, it);
    PROTO(6, ja);
    PROTO(7, ko);
    PROTO(8, zh_hans);
    PROTO(9, pt_br);
    PROTO(10, zh_hant);
}

} // namespace velmora
