/*
 * Settles the player's language and builds texts, numbers and label offsets from it. LanguageCode
 * takes the chosen or the device's code and narrows it to a supported one, from which the string
 * lookups and the culture then start. Key lookups go through Find and end in GetStringWithBackup,
 * while numbers go to the culture that GetCultureInfo keeps for the last language. The language
 * itself is worked out anew on each call, so a change in `sources` shows at once.
 */
#include "app/localization/LocalizationManager.h"

#include "app/localization/Languages.h"
#include "engine/core/Strings.h"
#include "engine/text/TextStyle.h"
#include "engine/text/Unicode.h"
#include "messages/content/LocalizableStringMessage.h"
#include "services/device/DeviceUtils.h"

namespace velmora {
namespace {

using TextPair = std::pair<std::string_view, std::string_view>;

/// The first prefix that matches decides.
constexpr TextPair kLanguageByPrefix[] = {
    {"en", "en"},           {"de", "de"},           {"es", "es"},     {"fr", "fr"},         {"it", "it"},
    {"ja", "ja"},           {"ko", "ko"},           {"pt", "pt_br"},  {"zh_hk", "zh_hant"}, {"zh_tw", "zh_hant"},
    {"zh_hant", "zh_hant"}, {"zh-hant", "zh_hant"}, {"zh", "zh_hans"}};

constexpr TextPair kOddCharacters[] = {{"\uFF01", "!"},   {"\uFF1F", "?"},   {" !", "\u00A0!"},     {" ?", "\u00A0?"},
                                       {" :", "\u00A0:"}, {" %", "\u00A0%"}, {" ...", "\u00A0..."}, {"\n \n ", "\n\n"}};

// Comes after ":ONE" where both apply, because LocalizeCount picks the singular key before
// GetStringForKey adds this: "HOURS:ONE_NGE".
constexpr std::string_view kNewGemEconomySuffix = "_NGE";
/// Marks the text of a key for a count that takes the singular.
constexpr std::string_view kSingularSuffix = ":ONE";

// Parts of a label's height.
constexpr float kUpperOffset = 0.25f;
constexpr float kUpperOffsetCJK = 0.2f;
constexpr float kLowerOffset = 0.125f;
constexpr float kLowerOffsetCJK = 0.1f;

Global<LocalizationManager> instance;

} // namespace

LocalizationManager& LocalizationManager::Instance() {
    return *instance;
}

std::string LocalizationManager::LanguageCode() const {
    const std::string chosen = sources.chosenLanguageCode();
    return GetSupportedLanguageCode(chosen.empty() ? DeviceUtils::Instance().LanguageCode() : chosen);
}

// Every code returned here must also stand in kLanguages, because GetCultureInfo reads the entry
// it finds there without testing for the end.
std::string LocalizationManager::GetSupportedLanguageCode(std::string_view code) const {
    const std::string lowered = ToLower(code);
    // The longer Chinese prefixes stand before "zh", so "zh_TW" gives "zh_hant" while "zh_CN"
    // falls through to "zh_hans".
    for (const auto& [prefix, language] : kLanguageByPrefix) {
        if (lowered.starts_with(prefix))
            return std::string(language);
    }
    return "en";
}

bool LocalizationManager::IsEnglish() const {
    return LanguageCode() == "en";
}

bool LocalizationManager::IsJapanese() const {
    return LanguageCode() == "ja";
}

bool LocalizationManager::IsCJK() const {
    const std::string code = LanguageCode();
    return code == "ja" || code == "ko" || code == "zh_hans" || code == "zh_hant";
}

// Null both without a table and for an unknown key, so callers need a single test.
const LocalizableStringMessage* LocalizationManager::Find(std::string_view key) const {
    const StringTable* table = sources.strings();
    if (!table)
        return nullptr;
    const auto found = table->find(std::string(key));
    return found == table->end() ? nullptr : found->second.Get();
}

std::string LocalizationManager::GetStringForKey(std::string_view key) const {
    const std::string variant = Concat(key, kNewGemEconomySuffix);
    // The conditional yields a view, so `variant` has to be a named string that outlives the call.
    return GetStringWithBackup(sources.isNGEEnabled() && Find(variant) ? variant : key, {}, false);
}

std::string LocalizationManager::GetStringWithBackup(std::string_view key, std::string_view backupText,
                                                     bool useBackupInstead) const {
    return GetStringWithBackup(key, LanguageCode(), backupText, useBackupInstead);
}

// An empty key returns the backup at once, without a warning. A known key without a translation
// gives the English text, unless `useBackupInstead` keeps the backup.
std::string LocalizationManager::GetStringWithBackup(std::string_view key, std::string_view languageCode,
                                                     std::string_view backupText, bool useBackupInstead) const {
    std::string text(backupText);
    if (key.empty())
        return text;
    const LocalizableStringMessage* texts = Find(key);
    if (!texts)
        Log::Warning("LocalizationManager: No string for key: {0}", key);
    else if (texts->HasValue(languageCode))
        text = texts->GetValue(languageCode);
    else if (!useBackupInstead)
        text = texts->en;
    // The no-break space keeps a line from ending right after the mark. It is also put into a
    // backup or English text that is shown in Japanese.
    return languageCode == "ja" ? ReplaceAll(text, "! ", "!\u00A0") : text;
}

std::string LocalizationManager::GetStringForNumber(int number) const {
    const std::optional<Culture> culture = GetCultureInfo();
    return (culture ? *culture : DeviceCulture()).FormatNumber(number);
}

std::string LocalizationManager::GetCounterStringForNumber(int number) const {
    // 999,999 is still written in full and 1,000,000 is the first to be shortened. Negative
    // numbers are written in full, whatever their size.
    if (number < kCompactFrom) {
        return GetStringForNumber(number);
    }
    const std::optional<Culture> culture = GetCultureInfo();
    return (culture ? *culture : DeviceCulture()).FormatCompactNumber(number);
}

std::string LocalizationManager::GetOrdinalForNumber(int place) const {
    const std::optional<Culture> culture = GetCultureInfo();
    return (culture ? *culture : DeviceCulture()).FormatOrdinal(place);
}

// The number is formatted first and passed as text, so "{0}" shows it with the language's
// separators. A blank format returns the number alone.
std::string LocalizationManager::FormatQuantityString(std::string_view locKeyFormat, std::string_view locKeyPrefix,
                                                      int quantity) {
    const std::string number = Instance().GetStringForNumber(quantity);
    if (Unicode::IsBlank(locKeyFormat))
        return number;
    // With the format "{0}_COUNT" and the prefix "GEM", "GEM_COUNT" is tried first and "_COUNT"
    // after it. A miss on the first key logs a warning even when the second one has a text.
    if (!Unicode::IsBlank(locKeyPrefix)) {
        const std::string text = LocalizeCount(Format(locKeyFormat, locKeyPrefix), quantity, number);
        if (!Unicode::IsBlank(text))
            return text;
    }
    return LocalizeCount(Format(locKeyFormat, ""), quantity, number);
}

bool LocalizationManager::TakesSingular(int64_t count) const {
    const std::optional<Culture> culture = GetCultureInfo();
    return (culture ? *culture : DeviceCulture()).TakesSingular(count);
}

std::string LocalizationManager::CountKey(std::string_view key, int64_t count) const {
    if (!TakesSingular(count))
        return std::string(key);
    std::string singular = Concat(key, kSingularSuffix);
    // A table without the singular key falls back to the plain key, so ":ONE" texts can be left
    // out where they are not needed.
    return Find(singular) ? singular : std::string(key);
}

std::string LocalizationManager::CountKey(std::string_view singularKey, std::string_view pluralKey,
                                          int64_t count) const {
    return std::string(TakesSingular(count) ? singularKey : pluralKey);
}

Culture LocalizationManager::DeviceCulture() {
    return Culture::FindOrDefault(DeviceUtils::Instance().LocaleCode());
}

// The saved code starts out empty, which LanguageCode never returns, so the first call does a real
// lookup.
std::optional<Culture> LocalizationManager::GetCultureInfo() const {
    const std::string code = LanguageCode();
    if (code == _lastLanguageCode)
        return _lastCultureInfo;
    const std::optional<Culture> culture = Culture::Find(std::ranges::find(kLanguages, code, &Language::code)->culture);
    // Only a culture that was found is kept. After a failed lookup the earlier pair stays, still
    // matched to its own code, and the next call searches again.
    if (culture) {
        _lastLanguageCode = code;
        _lastCultureInfo = culture;
    }
    return culture;
}

// Applies to whatever is neither top nor bottom aligned: a height of 40 gives 10, or 8 for CJK.
Vec2 LocalizationManager::GetTextOffsetMax(TextAlignment alignment, float height, bool isCJK) const {
    if (IsTopAligned(alignment) || IsBottomAligned(alignment))
        return {0, 0};
    return {0, height * (isCJK ? kUpperOffsetCJK : kUpperOffset)};
}

// The counterpart for bottom alignment: a height of 40 gives 5, or 4 for CJK. Top-aligned labels
// get zero from both methods.
Vec2 LocalizationManager::GetTextOffsetMin(TextAlignment alignment, float height, bool isCJK) const {
    if (!IsBottomAligned(alignment))
        return {0, 0};
    return {0, height * (isCJK ? kLowerOffsetCJK : kLowerOffset)};
}

bool LocalizationManager::IsTopAligned(TextAlignment alignment) const {
    using enum TextAlignment;
    return alignment == TopLeft || alignment == Top || alignment == TopRight;
}

bool LocalizationManager::IsBottomAligned(TextAlignment alignment) const {
    using enum TextAlignment;
    return alignment == BottomLeft || alignment == Bottom || alignment == BottomRight;
}

bool LocalizationManager::IsMiddleAligned(TextAlignment alignment) const {
    using enum TextAlignment;
    return alignment == Left || alignment == Center || alignment == Right || alignment == Capline;
}

std::string LocalizationManager::ReplaceOddCharacters(std::string_view text) const {
    std::string result(text);
    for (const auto& [odd, replacement] : kOddCharacters)
        result = ReplaceAll(result, odd, replacement);
    return result;
}

} // namespace velmora
