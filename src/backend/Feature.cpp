#include "backend/Feature.h"

namespace velmora::backend {

const std::vector<Feature>& AllFeatures() {
    static const std::vector<Feature> features = {
        SessionFeature(),  DeviceFeature(),      TransferFeature(),       DeletionFeature(),
        WebstoreFeature(), LeaderboardFeature(), SurvivalStreakFeature(),
    };
    return features;
}

Reply Acknowledge() {
    return New<KorrinApiResponseJson>();
}

} // namespace velmora::backend
