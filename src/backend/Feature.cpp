/*
 * Keeps one process-wide list of features, sorted by key and then name, and gives feature handlers
 * two shared helpers for reading social data and for an empty reply.
 */
#include "backend/Feature.h"
#include "messages/base/Json.h"
#include "messages/leaderboards/SocialDataJson.h"

namespace velmora::backend {
namespace {

constexpr size_t kSocialDataLimit = 64 * 1024;

// The list is built at the first call, so the static initialisers of other source files can
// register in whatever order they run.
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

Ptr<SocialDataJson> ReadSocialData(const Call& call) {
    const std::string text = call.Field("socialData", kSocialDataLimit);
    if (text.empty()) {
        return nullptr;
    }
    // Malformed text counts as none, so the call goes on without it.
    try {
        return Json::Parse(text).To<Ptr<SocialDataJson>>();
    } catch (const JsonError&) {
        return nullptr;
    }
}

Reply Acknowledge() {
    return New<KorrinApiResponseJson>();
}

} // namespace velmora::backend
