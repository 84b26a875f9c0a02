/*
 * Asks the registered features in turn for a currency's picture and stops at the first path that
 * is not empty.
 */
#include "home/doobers/CurrencyPictures.h"

#include "core/collections/Contributions.h"

namespace velmora {

std::string CurrencyPictures::Of(CurrencyType type) {
    for (const auto& item : Contributions<CurrencyPictures>::All()) {
        if (!item.entry.picture) {
            continue;
        }
        if (std::string picture = item.entry.picture(type); !picture.empty()) {
            return picture;
        }
    }
    return {};
}

} // namespace velmora
