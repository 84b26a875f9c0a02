/*
 * Holds the single shared manager, and answers a request for the premium offer by running the
 * dismiss callback at once, so the caller is not left waiting.
 */
#include "seasonpass/pass/SeasonPassManager.h"

#include "engine/core/Global.h"

namespace velmora {

namespace {

Global<SeasonPassManager> instance;

} // namespace

SeasonPassManager& SeasonPassManager::Instance() {
    return *instance;
}

// TODO(season-pass): the premium offer's view.
void SeasonPassManager::PresentSeasonPassPremiumInfoView(const Ptr<SeasonPassEventMessage>&, const std::string&,
                                                         const Action<int>&, const Action<>& dismissCallback) {
    dismissCallback.InvokeIfSet();
}

} // namespace velmora
