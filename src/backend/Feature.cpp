#include "backend/Feature.h"

namespace velmora::backend {

const std::vector<Feature>& AllFeatures() {
    // TODO(webstore): the catalogue, checkout, purchase and free-gift endpoints.
    static const std::vector<Feature> features = {
        SessionFeature(),
        DeviceFeature(),
        TransferFeature(),
        DeletionFeature(),
    };
    return features;
}

Reply Acknowledge() {
    return New<KorrinApiResponseJson>();
}

} // namespace velmora::backend
