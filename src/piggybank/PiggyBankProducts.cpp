/*
 * Builds the product ids through the table helpers: the persistent bank passes a pair to choose
 * from, the other two a single id.
 */
#include "piggybank/PiggyBankProducts.h"

#include "config/game/TableBuilding.h"

namespace velmora::PiggyBankProducts {

using namespace TableBuilding;

std::string PersistentProductId() {
    return InAppOrWeb("piggybank.3", "piggybank.wsinf.4");
}

std::string LargeProductId() {
    return ProductId("piggybank.6");
}

std::string HugeProductId() {
    return ProductId("piggybank.10");
}

} // namespace velmora::PiggyBankProducts
