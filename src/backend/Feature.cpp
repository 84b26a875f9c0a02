#include "backend/Feature.h"

namespace velmora::backend {
namespace {

std::vector<RegisteredFeature>& Registered() {
    static std::vector<RegisteredFeature> features;
    return features;
}

} // namespace

const std::vector<RegisteredFeature>& Features() {
    return Registered();
}

bool RegisterFeature(int order, std::string name, Feature (*make)()) {
    std::vector<RegisteredFeature>& features = Registered();
    RegisteredFeature added{order, std::move(name), make()};
    const auto place =
        std::ranges::upper_bound(features, added, [](const RegisteredFeature& a, const RegisteredFeature& b) {
            return a.order != b.order ? a.order < b.order : a.name < b.name;
        });
    features.insert(place, std::move(added));
    return true;
}

Reply Acknowledge() {
    return New<KorrinApiResponseJson>();
}

} // namespace velmora::backend
