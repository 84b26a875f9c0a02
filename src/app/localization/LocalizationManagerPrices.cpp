/*
 * Picks the text of a product's price: either the strings that came with the product or its
 * numeric price formatted by a suitable culture. The kind of product and its currency decide
 * whether a culture is sought at all, and whenever none is found the product's own strings are
 * used.
 */
#include "app/localization/LocalizationManager.h"

#include "engine/core/Strings.h"
#include "store/StoreProduct.h"

namespace velmora {
namespace {

/// Countries of the euro with more than one language, or whose first culture by name is not the usual one.
constexpr std::pair<std::string_view, std::string_view> kCultureByCountry[] = {
    {"be", "nl-BE"}, {"ie", "en-IE"}, {"es", "es-ES"}, {"it", "it-IT"}, {"gr", "el-GR"}, {"fr", "fr-FR"},
    {"at", "de-AT"}, {"de", "de-DE"}, {"pt", "pt-PT"}, {"fi", "fi-FI"}, {"nl", "nl-NL"}};

// Copies the first match in the order of Culture::Specific, so the order of that list decides
// between several cultures that fit.
template <class Predicate>
std::optional<Culture> FirstSpecificCulture(Predicate matches) {
    const std::vector<Culture>& cultures = Culture::Specific();
    const auto found = std::ranges::find_if(cultures, matches);
    return found == cultures.end() ? std::nullopt : std::optional(*found);
}

std::optional<Culture> CultureForCurrency(const LocalizationManager& localization, const StoreProduct& product) {
    const auto matches = [&](const std::optional<Culture>& culture) {
        return localization.CultureInfoMatchesCurrencyCode(culture, product.CurrencyCode);
    };
    // The device's culture comes first, so that a player sees the notation they are used to if its
    // currency fits. The product's country is next, and then any culture with that currency.
    if (const Culture device = LocalizationManager::DeviceCulture(); matches(device))
        return device;
    if (const auto country = localization.GetCultureInfoFromCountryCode(product.CountryCode); matches(country))
        return country;
    return FirstSpecificCulture(matches);
}

} // namespace

std::string LocalizationManager::GetPriceStringForStoreProduct(const Ptr<StoreProduct>& storeProduct) const {
    const StoreProduct& product = *storeProduct;
    std::optional<Culture> culture;
    // A web product keeps its formatted price if it has one. Other products in euros are formatted
    // anew even if they have one, by the culture of their country.
    if (storeProduct.Is<WebProduct>()) {
        if (product.FormattedPrice.empty())
            culture = CultureForCurrency(*this, product);
    } else if (product.CurrencyCode == "EUR") {
        culture = GetCultureInfoFromCountryCode(product.CountryCode);
    }
    if (culture)
        return culture->FormatCurrency(storeProduct->NumericPrice());
    return product.FormattedPrice.empty() ? product.Price : product.FormattedPrice;
}

std::optional<Culture> LocalizationManager::GetCultureInfoFromCountryCode(std::string_view countryCode) const {
    if (countryCode.empty())
        return std::nullopt;
    // The table goes before the search by region, so "BE" gives "nl-BE" whatever the order of the
    // cultures.
    for (const auto& [country, culture] : kCultureByCountry) {
        if (EqualsIgnoreCase(country, countryCode))
            return Culture::Find(culture);
    }
    return FirstSpecificCulture(
        [&](const Culture& culture) { return EqualsIgnoreCase(culture.Region(), countryCode); });
}

bool LocalizationManager::CultureInfoMatchesCurrencyCode(const std::optional<Culture>& ci,
                                                         std::string_view currencyCode) const {
    // Without the test for an empty code, a product that names no currency could match a culture
    // that has none either.
    return ci && !currencyCode.empty() && ci->CurrencyCode() == currencyCode;
}

} // namespace velmora
