#include "app/dialogs/StarRatingViewController.h"
#include "driver/Driver.h"
#include "engine/core/Strings.h"
#include "messages/events/RewardMessages.h"
#include "rewards/EventRewardView.h"
#include "seasonpass/info/RewardedFurnitureInfoView.h"

namespace velmora {

namespace {

/// "gift SocialReferral2 1301:500 1300:20": the events' gift dialog with these items, by id and quantity.
void GiftCommand(Driver&, const Driver::Words& words) {
    const std::optional<EventRewardBoxType> boxType = ParseEnum<EventRewardBoxType>(words[0]);
    if (!boxType) {
        throw DriverError(Concat("no such box: ", words[0]));
    }
    const auto items = New<RewardList>();
    for (size_t i = 1; i < words.size(); ++i) {
        const std::vector<std::string> parts = Split(words[i], ':');
        if (parts.size() != 2) {
            throw DriverError(Concat("an item is ID:QUANTITY, not ", words[i]));
        }
        items->push_back(New<RewardItemMessage>(int(Driver::Number(parts[0])), int(Driver::Number(parts[1]))));
    }
    EventRewardView::PresentGiftDialog(*boxType, items, [] { Log::Info("driver: the gift dialog has closed"); });
}

/// The star rating, which logs what it answers.
void RateCommand(Driver&, const Driver::Words&) {
    const auto controller = New<StarRatingViewController>();
    controller->CompletionHandler = [](int stars) { Log::Info("driver: rated {0}", stars); };
    controller->Present();
}

/// "furniture place" or "furniture ok": the season pass's furniture dialog, for a piece that the content lacks.
void FurnitureCommand(Driver&, const Driver::Words& words) {
    RewardedFurnitureInfoView::Present(0, words[0] == "place", [] { Log::Info("driver: the furniture button ran"); });
}

} // namespace

DRIVER_COMMAND("furniture place|ok", FurnitureCommand);
DRIVER_COMMAND("gift BOX ITEM...", GiftCommand);
DRIVER_COMMAND("rate", RateCommand);

} // namespace velmora
