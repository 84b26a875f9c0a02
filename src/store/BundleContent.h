#pragma once

#include "messages/store/BundlePackMessages.h"

namespace velmora {

/// The amount that the player gets, in the units of their gem economy.
int Quantity(const BundlePackContentMessage& content);

} // namespace velmora
