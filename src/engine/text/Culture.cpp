/*
 * Answers language and region questions by passing a stored language tag to ICU. A Culture holds
 * two strings and no ICU object: the formatting and comparing methods rebuild the locale from
 * `_name` through LocaleNamed when they run. Numbers, compact numbers and prices all end in Write,
 * but only FormatNumber draws on formatters kept between calls. Where ICU reports that it cannot
 * serve a locale, the methods that check fall back to something plainer, such as a bare number,
 * byte order or an empty string.
 */
#include "engine/text/Culture.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <span>

#include <unicode/coll.h>
#include <unicode/datefmt.h>
#include <unicode/locid.h>
#include <unicode/numberformatter.h>
#include <unicode/plurrule.h>
#include <unicode/rbnf.h>
#include <unicode/timezone.h>
#include <unicode/ucurr.h>

namespace velmora {
namespace {

constexpr int kCurrencyCodeLength = 3;

// ICU separates the parts of a locale id with underscores, so "de-DE" becomes "de_DE" and both
// spellings reach the same locale. The copy also supplies the terminating null that a string_view
// need not have.
icu::Locale LocaleNamed(std::string_view name) {
    std::string id(name);
    std::ranges::replace(id, '-', '_');
    return {id.c_str()};
}

// Writes the hyphenated form whichever separator came in, so cultures found as "de_DE" and "de-DE"
// hold the same name and compare equal.
std::string TagOf(const icu::Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    return locale.toLanguageTag<std::string>(status);
}

// ICU owns the array; the span only views it and nothing here may free it.
std::span<const icu::Locale> KnownLocales() {
    int32_t count = 0;
    const icu::Locale* locales = icu::Locale::getAvailableLocales(count);
    return {locales, static_cast<size_t>(count)};
}

// The fraction is fixed, so with two decimals 5 is written as 5.00. ICU would otherwise round
// halves to even: with no decimals 2.5 gives 3 here, not 2. The grouping setting separates
// thousands even in languages that by default leave four-digit numbers whole.
icu::number::LocalizedNumberFormatter FormatterFor(const std::string& culture, int decimals) {
    return icu::number::NumberFormatter::withLocale(LocaleNamed(culture))
        .precision(icu::number::Precision::fixedFraction(decimals))
        .roundingMode(UNUM_ROUND_HALFUP)
        .grouping(UNUM_GROUPING_ON_ALIGNED);
}

// One status runs through both calls: ICU does nothing once it holds a failure, so a failed format
// leaves the text empty.
std::string Write(const icu::number::LocalizedNumberFormatter& formatter, double value) {
    UErrorCode status = U_ZERO_ERROR;
    std::string text;
    return formatter.formatDouble(value, status).toString(status).toUTF8String(text);
}

/// ICU prepares a formatter only after it has been used a few times, and preparing it costs far more than writing a
/// number, so the counters that show a number every frame keep theirs. A thread keeps its own; there are a few.
const icu::number::LocalizedNumberFormatter& KeptFormatterFor(const std::string& culture, int decimals) {
    struct Kept {
        std::string culture;
        int decimals;
        icu::number::LocalizedNumberFormatter formatter;
    };
    // A deque, because callers hold references into it: appending to a deque leaves its elements
    // in place, while a vector would move them as it grows. Entries are not dropped, so the list
    // is as long as the number of different pairs of culture and decimals the thread has asked
    // for.
    thread_local std::deque<Kept> kept;
    for (const Kept& formatter : kept) {
        if (formatter.decimals == decimals && formatter.culture == culture) {
            return formatter.formatter;
        }
    }
    return kept.emplace_back(Kept{culture, decimals, FormatterFor(culture, decimals)}).formatter;
}

} // namespace

Culture::Culture(std::string name, std::string region) : _name(std::move(name)), _region(std::move(region)) {}

// Only the language decides. A known language passes with whatever region came with it, and "de"
// alone passes with an empty region.
std::optional<Culture> Culture::Find(std::string_view name) {
    const icu::Locale locale = LocaleNamed(name);
    const std::string_view language = locale.getLanguage();
    const auto speaksIt = [language](const icu::Locale& known) { return language == known.getLanguage(); };
    if (std::ranges::none_of(KnownLocales(), speaksIt))
        return std::nullopt;
    return Culture(TagOf(locale), locale.getCountry());
}

Culture Culture::FindOrDefault(std::string_view name) {
    return Find(name).value_or(Culture("en-US", "US"));
}

const std::vector<Culture>& Culture::Specific() {
    // Built at the first call and shared from then on; the language guarantees that this happens
    // once even when threads race for it.
    static const std::vector<Culture> cultures = [] {
        std::vector<Culture> found;
        for (const icu::Locale& locale : KnownLocales()) {
            // Three digits name an area such as Europe, not a country.
            if (std::string_view(locale.getCountry()).size() == 2)
                found.push_back(Culture(TagOf(locale), locale.getCountry()));
        }
        std::ranges::sort(found, {}, &Culture::Name);
        return found;
    }();
    return cultures;
}

// Asks for ICU's plural category "one", which is wider than the number 1 in some languages: in
// Russian 21 belongs to it as well.
bool Culture::TakesSingular(int64_t count) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::PluralRules> rules(icu::PluralRules::forLocale(LocaleNamed(_name), status));
    // Without rules for the language, English usage stands in: singular for 1 only.
    if (U_FAILURE(status) || !rules)
        return count == 1;
    // ICU takes 32 bits here. A bare cast would wrap 4294967297 round to 1 and make it singular;
    // clamped, it becomes 2147483647, which English treats as plural.
    return rules->select(static_cast<int32_t>(std::clamp<int64_t>(count, INT32_MIN, INT32_MAX))) == u"one";
}

std::string Culture::CurrencyCode() const {
    if (_region.empty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // One unit more than the code's letters, for the terminating null that ICU writes. Currency
    // codes are plain ASCII, so narrowing each unit to a char loses nothing.
    char16_t code[kCurrencyCodeLength + 1] = {};
    const int32_t length = ucurr_forLocale(LocaleNamed(_name).getName(), code, kCurrencyCodeLength + 1, &status);
    return U_SUCCESS(status) ? std::string(code, code + length) : std::string();
}

std::string Culture::FormatNumber(double value, int decimals) const {
    return Write(KeptFormatterFor(_name, decimals), value);
}

// Rounding down is what keeps a counter from promising too much: 1,239,999 is cut to 1.23M where
// rounding to nearest would show 1.24M, and 999,999 stays 999K. As three figures are a maximum,
// 1,200,000 is 1.2M without a padding zero.
std::string Culture::FormatCompactNumber(double value) const {
    constexpr int kFigures = 3;
    return Write(icu::number::NumberFormatter::withLocale(LocaleNamed(_name))
                     .notation(icu::number::Notation::compactShort())
                     .precision(icu::number::Precision::maxSignificantDigits(kFigures))
                     .roundingMode(UNUM_ROUND_FLOOR),
                 value);
}

std::string Culture::FormatCurrency(double value, int decimals) const {
    return FormatCurrency(value, CurrencyCode(), decimals);
}

std::string Culture::FormatCurrency(double value, std::string_view currencyCode, int decimals) const {
    UErrorCode status = U_ZERO_ERROR;
    const icu::CurrencyUnit currency(icu::StringPiece(currencyCode.data(), static_cast<int32_t>(currencyCode.size())),
                                     status);
    // A code that ICU rejects, such as one of four letters, still gives the amount, only without a
    // symbol.
    if (U_FAILURE(status))
        return FormatNumber(value, decimals);
    // The kept formatters are told apart by culture and decimals, not by currency, so a price
    // builds its own each time.
    return Write(FormatterFor(_name, decimals).unit(currency), value);
}

// The offset is added to the moment itself and the result written as UTC, so the machine's own
// time zone has no say. Second 0 with an offset of -3600 falls on December 31, not January 1. The
// skeleton names only the parts wanted; the culture decides their order.
std::string Culture::FormatMonthDay(int64_t unixSeconds, int utcOffsetSeconds) const {
    constexpr double kMillisecondsPerSecond = 1000;
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createInstanceForSkeleton(icu::UnicodeString("MMMMd"), LocaleNamed(_name), status));
    if (U_FAILURE(status) || !format) {
        return {};
    }
    // The format takes ownership of the zone. Without this call it would use the machine's default
    // zone and shift the moment a second time.
    format->adoptTimeZone(icu::TimeZone::createTimeZone("UTC"));
    icu::UnicodeString written;
    format->format(static_cast<double>(unixSeconds + utcOffsetSeconds) * kMillisecondsPerSecond, written);
    std::string text;
    return written.toUTF8String(text);
}

std::string Culture::FormatOrdinal(int place) const {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_ORDINAL, LocaleNamed(_name), status);
    if (U_FAILURE(status)) {
        return FormatNumber(place);
    }
    icu::UnicodeString text;
    format.format(place, text);
    std::string written;
    return text.toUTF8String(written);
}

// Creates a collator for each call, which weighs on long sorts. It ranks "a" before "Z", which
// byte order, used when no collator can be made, does the other way round.
int Culture::Compare(std::string_view left, std::string_view right) const {
    UErrorCode status = U_ZERO_ERROR;
    const std::unique_ptr<icu::Collator> collator(icu::Collator::createInstance(LocaleNamed(_name), status));
    if (U_FAILURE(status))
        return left.compare(right);
    return collator->compareUTF8(left, right, status);
}

} // namespace velmora
