#include "app/App.h"
#include "app/localization/LocalizationManager.h"
#include "app/state/GameState.h"
#include "config/player/AppUser.h"
#include "driver/Driver.h"
#include "messages/base/Json.h"
#include "messages/events/RewardMessages.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "messages/user/SavedFields.h"
#include "seasonpass/SeasonPassEvent.h"
#include "seasonpass/SeasonPassGates.h"
#include "seasonpass/SeasonPassManager.h"
#include "seasonpass/views/SeasonPassGenericView.h"
#include "services/time/TimeUtils.h"

namespace velmora {

namespace {

/// The desktop store's sheet asks to confirm a purchase.
constexpr char kSandboxBuy[] = "SandboxPurchaseSheet/Buy";

using SeasonPassEvent::RewardType;

/// One track: the points of each step, the steps reached and those collected, by index.
Json TrackJson(SeasonPassEventMessage& event, RewardType type) {
    const SeasonPassEvent::Track* track = SeasonPassEvent::GetRewards(event, type);
    Json::Array levels;
    Json::Array reached;
    Json::Array claimed;
    const int points = SeasonPassEvent::Points(event);
    for (size_t index = 0; track && index < track->size(); ++index) {
        const int level = (*track)[index]->level;
        levels.push_back(level);
        if (level <= points) {
            reached.push_back(static_cast<int>(index));
        }
        if (SeasonPassEvent::HasCollectedReward(event, static_cast<int>(index), type)) {
            claimed.push_back(static_cast<int>(index));
        }
    }
    return Json::Object({{"levels", levels}, {"reached", reached}, {"claimed", claimed}});
}

const char* PassOwned(const SeasonPassEventMessage& event) {
    return SeasonPassEvent::DeluxePurchased(event)    ? "deluxe"
           : SeasonPassEvent::PremiumPurchased(event) ? "premium"
                                                      : "none";
}

/// "pass": the player's season of the season pass, its points, the steps reached and claimed on each track and the
/// pass owned. "start" starts the next season first, as the home's popups would; "open" and "offer" then show the
/// season's screen or the offer of its passes, as the icon and the screen's button do, and "info" the season's
/// explanation, as the screen's info button does. "points N" gives the running
/// season N points more, as won levels would, for the screen to run them up at its next opening. "buy" buys the
/// running season's premium pass, as the offer's button does, confirms it on the store's sheet and waits for the
/// store's answer.
void PassCommand(Driver& driver, const Driver::Words& words) {
    driver.WaitUntil(GameState::IsInitialized, "the player to load");
    SeasonPassManager& passes = SeasonPassManager::Instance();
    const std::string what = words.empty() ? "" : words[0];
    if (what == "start" || what == "open" || what == "offer" || what == "info" || what == "points" || what == "buy") {
        passes.StartNextEvent();
    }
    if (const Ptr<SeasonPassEventMessage> running = passes.GetActiveEvent(); running && what == "buy") {
        const auto answered = New<bool>(false);
        const Action<SeasonPassEvent::PurchaseType> done = [answered](SeasonPassEvent::PurchaseType) {
            *answered = true;
        };
        SeasonPassEvent::Purchase(running, SeasonPassEvent::PurchaseType::Premium, false, "driver", done, done, done);
        driver.WaitUntil([answered] { return *answered || Driver::Find(kSandboxBuy); }, "the store's sheet");
        if (!*answered) {
            driver.Tap(kSandboxBuy);
        }
        driver.WaitUntil([answered] { return *answered; }, "the store's answer");
    }
    if (const Ptr<SeasonPassEventMessage> running = passes.GetActiveEvent(); running && what == "points") {
        const int more = words.size() > 1 ? static_cast<int>(Driver::Number(words[1])) : 0;
        SeasonPassEvent::SetPoints(*running, SeasonPassEvent::Points(*running) + more);
    }
    if (const Ptr<SeasonPassEventMessage> running = passes.GetActiveEvent(); running && what == "open") {
        passes.PresentSeasonPassView(running, true, false, false);
    } else if (running && what == "offer") {
        passes.PresentSeasonPassPremiumInfoView(running, "driver", {});
    } else if (running && what == "info") {
        SeasonPassGenericView::Present(SeasonPassGenericView::ViewType::Info, running, {}, Localize("IAP:OK"), {},
                                       true);
    }
    const Ptr<UserSeasonPassEventMessage> record = App::User().User() ? App::User().Saved(kSavedSeasonPass) : nullptr;
    const Ptr<SeasonPassEventMessage> event = record ? passes.GetSeasonPass(record->id) : nullptr;
    Json::Array scheduled;
    for (const Ptr<SeasonPassEventMessage>& season : SeasonPassManager::SeasonPassEvents()) {
        scheduled.push_back(Json::Object({{"id", season->id},
                                          {"season", SeasonPassEvent::SeasonId(*season)},
                                          {"start", SeasonPassEvent::StartTime(*season)},
                                          {"end", SeasonPassEvent::EndTime(*season)},
                                          {"ready", SeasonPassEvent::AssetsReady(*season, false)}}));
    }
    Json document = Json::Object(
        {{"now", TimeUtils::ServerTimeNow()}, {"on", SeasonPassGates::IsSeasonPass()}, {"scheduled", scheduled}});
    if (event) {
        document.Set("season", SeasonPassEvent::SeasonId(*event));
        document.Set("event", event->id);
        document.Set("name", SeasonPassEvent::Name(*event));
        document.Set("active", SeasonPassEvent::IsActive(*event));
        document.Set("points", record->points);
        document.Set("pass", PassOwned(*event));
        document.Set("deluxe", SeasonPassEvent::IsDeluxe(*event));
        document.Set("waiting", SeasonPassEvent::GetRewardsToCollectCount(*event));
        document.Set("free", TrackJson(*event, RewardType::Regular));
        document.Set("premium", TrackJson(*event, RewardType::Premium));
        if (SeasonPassEvent::IsDeluxe(*event)) {
            document.Set("deluxeTrack", TrackJson(*event, RewardType::Deluxe));
        }
    }
    driver.Out() << document.ToString() << '\n';
}

} // namespace

DRIVER_COMMAND("pass [start|open|offer|info|points|buy] [N]", PassCommand);

} // namespace velmora
