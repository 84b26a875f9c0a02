#include "messages/seasonpass/SeasonPassMessages.h"
#include "seasonpass/SeasonPassManager.h"

namespace velmora {

// TODO(season-pass): the season screen, the offer and the generic dialogs, and the home's popups that show them.
bool SeasonPassManager::ShowDialogIfNeeded(bool) {
    return false;
}

void SeasonPassManager::PresentSeasonPassView(const Ptr<SeasonPassEventMessage>&, bool, bool, bool, Action<>) {}

void SeasonPassManager::PresentSeasonPassView() {}

void SeasonPassManager::PresentSeasonPassPremiumInfoView(const Ptr<SeasonPassEventMessage>&, const std::string&,
                                                         Action<PurchaseType>, Action<bool>) {}

} // namespace velmora
