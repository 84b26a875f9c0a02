/*
 * Adds two driver commands that act on the VIP feature and then print its state as one line of
 * JSON. The first works on the manager alone: it may add tickets, then reads the schedule, the
 * episodes and the user's record. The second works through the wheel's dialog, which it opens or
 * reuses, spins once and reads when the wheel has stopped. Both act before they read, so the
 * printed values include the command's own effect.
 */
#include "app/App.h"
#include "app/content/AppContext.h"
#include "driver/Driver.h"
#include "engine/scene/GameObject.h"
#include "messages/base/Json.h"
#include "messages/content/RemoteContextAutoMessage.h"
#include "messages/vip/VIPMessages.h"
#include "vip/VIPManager.h"
#include "vip/VIPMessageExtensions.h"
#include "vip/VIPWheelView.h"
#include "vip/WheelView.h"

namespace velmora {

namespace {

/// "vip [TICKETS]": gives the player that many tickets, as a won level would, and prints the released chapters with
/// their episodes, the player's tickets and the wheels' spins.
void VIPCommand(Driver& driver, const Driver::Words& words) {
    VIPManager& vip = VIPManager::Instance();
    // Tickets are earned before anything is read, so the counts and unlocked flags below are taken
    // afterwards.
    if (!words.empty()) {
        vip.EarnTickets(static_cast<int>(Driver::Number(words[0])));
    }
    Json::Array chapters;
    for (const Ptr<VIPChapterScheduleMessage>& chapter : vip.ChapterSchedule()) {
        Json::Array episodes;
        // A chapter whose lookup gives null is still printed, with an empty episode list.
        if (const auto* list = vip.GetChapter(chapter->id)) {
            for (const Ptr<VIPEpisodeMessage>& episode : *list) {
                episodes.push_back(Json::Object({{"index", episode->episodeIndex},
                                                 {"room", VIPMessageExtensions::GetExpansionId(*episode)},
                                                 {"ticketCost", episode->ticketCost},
                                                 {"unlocked", VIPMessageExtensions::IsUnlocked(*episode)},
                                                 {"complete", VIPMessageExtensions::IsComplete(*episode)}}));
            }
        }
        chapters.push_back(Json::Object({{"chapter", chapter->id}, {"episodes", Json(std::move(episodes))}}));
    }
    const Ptr<UserVIPMessage> user = vip.UserVIP();
    const Ptr<VIPEpisodeMessage> active = vip.ActiveEpisode();
    // With no active episode, "active" prints 0 rather than null.
    driver.Out() << Json(Json::Object({{"eligible", vip.IsEligible()},
                                       {"chapters", Json(std::move(chapters))},
                                       {"active", active ? VIPMessageExtensions::GetExpansionId(*active) : 0},
                                       {"tickets", user->tickets},
                                       {"lifetimeTickets", user->lifetimeTickets},
                                       {"canCollect", vip.CanCollectTickets()},
                                       {"wheelSeen", user->wheelSeenCount}}))
                        .ToString()
                 << '\n';
}

// Returns the open wheel's view at once if there is one, and `tickets` is then ignored; otherwise
// presents the dialog, waits for it by name and advances the driver before handing the view back.
Ref<VIPWheelView> OpenWheel(Driver& driver, int tickets) {
    if (const Ref<GameObject> open = Driver::Find("VIPWheelView")) {
        return open->GetComponent<VIPWheelView>();
    }
    VIPWheelView::Present(tickets, {});
    const Ref<GameObject> dialog = driver.WaitFor("VIPWheelView");
    driver.Advance(1);
    return dialog->GetComponent<VIPWheelView>();
}

/// "wheel [TICKETS]": opens the VIP wheel for the tickets of a won level (3 by default) unless it is open, spins it
/// as its button does, and prints the prize, the spins so far, the gems they cost and the wheel's total.
void WheelCommand(Driver& driver, const Driver::Words& words) {
    const int tickets = words.empty() ? 3 : static_cast<int>(Driver::Number(words[0]));
    const Ref<VIPWheelView> view = OpenWheel(driver, tickets);
    const Ref<WheelView> wheel = view->GetGameObject()->GetComponentInChildren<WheelView>();
    // The count is taken before the spin, because the comparison after it is what tells whether a
    // spin took place.
    const int spins = view->NumSpins();
    view->ExtraSpin();
    // If no spin started, the condition already holds and the command goes on to report that.
    driver.WaitUntil([&] { return !wheel->IsSpinning(); }, "the wheel to stop");
    driver.Advance(1);
    // With 2 spins before and 3 after, the winning wedge is read; with 2 still, the prize stays
    // null and the output has "spun" false, "wedge" -1 and "prize" 0.
    const Ptr<WheelWedgeInfoMessage> prize = view->NumSpins() > spins ? wheel->WinningWedge() : nullptr;
    driver.Out() << Json(Json::Object({{"wheel", wheel->WheelInfo ? wheel->WheelInfo->id : 0},
                                       {"spun", prize != nullptr},
                                       {"wedge", prize ? prize->wedgeId : -1},
                                       {"prize", prize ? prize->amount : 0},
                                       {"spins", view->NumSpins()},
                                       {"gemsSpent", view->TotalGemsSpent()},
                                       {"nextCost", view->CurrentSpinCost()},
                                       {"wheelTickets", wheel->TotalWinningsForID(1304)}}))
                        .ToString()
                 << '\n';
}

} // namespace

DRIVER_COMMAND("vip [TICKETS]", VIPCommand);
DRIVER_COMMAND("wheel [TICKETS]", WheelCommand);

} // namespace velmora
