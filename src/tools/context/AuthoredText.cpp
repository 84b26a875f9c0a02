/*
 * Gathers a row's translated columns into one message and cleans each text. CleanTexts builds on
 * RawTexts, then passes every language through ProcessIndividualString.
 */
#include "tools/context/AuthoredText.h"

#include "app/localization/Languages.h"
#include "app/localization/LocalizationManager.h"
#include "engine/core/Strings.h"
#include "messages/base/RecordType.h"

namespace velmora {

std::string ProcessIndividualString(const std::string& text) {
    if (text.starts_with('#') || text == "Loading...") {
        Log::Error("Illegal content text detected: " + text);
    }
    return LocalizationManager::Instance().ReplaceOddCharacters(text);
}

Ptr<LocalizableStringMessage> RawTexts(const std::string& english, const Record& row, std::string_view prefix) {
    auto texts = New<LocalizableStringMessage>();
    for (const Language& language : kLanguages) {
        // The prefix "name_" and the code "de" look up the column name_de. A row without that
        // column is skipped, and a column that is found must be a std::string, as the cast doesn't
        // check.
        if (const MetaFieldInfo* column = row.MetaType().Find(Concat(prefix, language.code))) {
            texts->SetValue(language.code, *static_cast<const std::string*>(column->GetValue(row)));
        }
    }
    // Set after the loop, so the argument wins over an en column in the row.
    texts->en = english;
    return texts;
}

Ptr<LocalizableStringMessage> CleanTexts(const std::string& english, const Record& row, std::string_view prefix,
                                         const Ptr<LocalizableStringMessage>& fallback) {
    Ptr<LocalizableStringMessage> texts = RawTexts(english, row, prefix);
    for (const Language& language : kLanguages) {
        // Decided for each language alone, and spaces count as blank: an empty de takes the
        // fallback's de while a filled fr stays.
        bool useFallback = fallback && Trim(texts->GetValue(language.code)).empty();
        texts->SetValue(language.code,
                        ProcessIndividualString((useFallback ? fallback : texts)->GetValue(language.code)));
    }
    return texts;
}

bool IsIntentionallyBlank(std::string_view column) {
    // Only this exact spelling counts; an empty column or "blank" doesn't.
    return column == "Blank";
}

std::string NullOrValidString(const std::string& column) {
    return IsIntentionallyBlank(column) ? "" : column;
}

} // namespace velmora
