#pragma once

#include <string>

namespace velmora {

/// The products of the piggy banks that stay until they are broken.
namespace PiggyBankProducts {

std::string PersistentProductId();
std::string LargeProductId();
std::string HugeProductId();

} // namespace PiggyBankProducts

} // namespace velmora
