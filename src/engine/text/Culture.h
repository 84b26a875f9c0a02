#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// How a language and region write numbers and prices and sort words. A cheap value.
class Culture {
public:
    /// Takes "de-DE" or "de_DE"; none when the language is unknown.
    static std::optional<Culture> Find(std::string_view name);
    /// Like Find, with US English in place of an unknown name.
    static Culture FindOrDefault(std::string_view name);
    /// Every culture that has a region, ordered by name.
    static const std::vector<Culture>& Specific();

    /// "de-DE".
    const std::string& Name() const { return _name; }
    /// "DE"; empty without a region.
    const std::string& Region() const { return _region; }
    /// "EUR"; empty without a region.
    std::string CurrencyCode() const;

    /// With digit groups; halves round away from zero.
    std::string FormatNumber(double value, int decimals = 0) const;
    /// Short, for a counter with little room: "1.23M", "1,23 Mio.", "1.23億", never more than the value. Three
    /// figures at most.
    std::string FormatCompactNumber(double value) const;
    /// With the symbol of the culture's own currency.
    std::string FormatCurrency(double value, int decimals = 2) const;
    /// With the symbol of another currency, as this culture writes it: "4,99 $" in German.
    std::string FormatCurrency(double value, std::string_view currencyCode, int decimals = 2) const;
    /// A place in a ranking as this culture writes it in figures: "1st", "1.", "1er".
    std::string FormatOrdinal(int place) const;
    /// The month and day of a moment, shifted by `utcOffsetSeconds`, as the culture writes them: "December 31",
    /// "31. Dezember".
    std::string FormatMonthDay(int64_t unixSeconds, int utcOffsetSeconds = 0) const;
    /// Whether the language puts a noun after this count in its singular form: English for 1 only, French for 0 and 1,
    /// Japanese never.
    bool TakesSingular(int64_t count) const;
    /// Dictionary order: negative, zero or positive.
    int Compare(std::string_view left, std::string_view right) const;

    bool operator==(const Culture&) const = default;

private:
    Culture(std::string name, std::string region);

    std::string _name;
    std::string _region;
};

} // namespace velmora
