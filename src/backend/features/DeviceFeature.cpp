#include "backend/Feature.h"

namespace velmora::backend {
namespace {

/// This backend sends no pushes and tracks nobody, so it keeps none of what these calls report.
Reply AcknowledgeReport(Call& call) {
    call.SignedInAccount();
    return Acknowledge();
}

Feature DeviceFeature() {
    return {.endpoints = {
                {"/api/3001/v2/devicePushToken", AcknowledgeReport},
                {"/api/3001/v1/userTracking", AcknowledgeReport},
                {"/api/3001/v1/storeReviews", AcknowledgeReport},
            }};
}

} // namespace

BACKEND_FEATURE(200, "device", DeviceFeature);

} // namespace velmora::backend
