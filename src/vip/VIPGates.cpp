/*
 * Answers whether the VIP episodes are open by asking VIPManager for eligibility.
 */
#include "vip/VIPGates.h"

#include "vip/VIPManager.h"

namespace velmora::VIPGates {

bool IsVIP() {
    return VIPManager::Instance().IsEligible();
}

} // namespace velmora::VIPGates
