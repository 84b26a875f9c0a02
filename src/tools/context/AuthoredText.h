#pragma once

#include "messages/content/LocalizableStringMessage.h"

namespace velmora {

/// The clean-up that every authored text passes. A spreadsheet's error value is logged, and still used.
std::string ProcessIndividualString(const std::string& text);

/// An English text with a row's nine translations, whose columns are `prefix` and the language's code.
Ptr<LocalizableStringMessage> RawTexts(const std::string& english, const Record& row, std::string_view prefix = {});
/// The same, cleaned up. A blank text is taken from `fallback`, when there is one.
Ptr<LocalizableStringMessage> CleanTexts(const std::string& english, const Record& row, std::string_view prefix = {},
                                         const Ptr<LocalizableStringMessage>& fallback = nullptr);

bool IsIntentionallyBlank(std::string_view column);
/// Empty for a column that is marked blank.
std::string NullOrValidString(const std::string& column);

} // namespace velmora
