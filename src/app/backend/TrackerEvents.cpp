/*
 * Queues client events on the app state and encodes the queue as the JSON array that a sync sends.
 * A new event first joins a pre-init list, which moves to the state's queue once the game state is
 * initialized. Encoding only reads the queue, so taking events off it is the sync code's job.
 */
#include "app/backend/Tracker.h"

#include "app/state/GameState.h"
#include "engine/core/Log.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/ClientEvent.h"
#include "messages/base/Json.h"
#include "services/telemetry/Breadcrumbs.h"

namespace velmora {
namespace {

constexpr size_t kMaxEventsPerSync = 1000;
constexpr int kClientVersionValue = 30;

Json EventAsJson(const ClientEvent& event) {
    Json json = Json::Object({{"category", event.category}});
    for (const auto& [key, value] : event.data) {
        if (!value.empty()) {
            json.Set(key, value);
        }
    }
    if (!event.notes.empty()) {
        json.Set("notes", event.notes);
    }
    json.Set("guid", event.guid);
    return json;
}

} // namespace

void Tracker::AddClientEvent(const std::string& category, const ClientEventData& data) {
    auto event = New<ClientEvent>();
    event->category = category;
    event->notes = data.Notes();
    for (size_t i = 0; i < data.Values().size(); ++i) {
        if (!data.Values()[i].empty()) {
            // The key follows the value's position, so gaps stay visible: values "a", "" and "b"
            // give d1 and d3, with no d2.
            event->data[Concat("d", i + 1)] = data.Values()[i];
        }
    }

    _preInitEvents.push_back(std::move(event));
    if (GameState::IsInitialized()) {
        // The exchange empties the list as its events move, so none is queued twice and the held
        // ones keep their order.
        std::ranges::move(std::exchange(_preInitEvents, {}), std::back_inserter(State()->events));
    }
}

void Tracker::AddClientError(const std::string& context, ClientEventData data) {
    AddClientEvent("client_error", data.Set(kClientVersionValue, GameState::Version()));
    Breadcrumbs::ReportError("Client Error: " + context);
}

std::string Tracker::EncodeEvents(const std::vector<Ptr<ClientEvent>>& events) {
    if (events.empty()) {
        return {};
    }
    Json::Array encoded;
    OrderedSet<std::string> seenGuids;
    int duplicates = 0;
    for (const Ptr<ClientEvent>& event : events) {
        // Legacy events skip the guid check, or all but the first would count as duplicates.
        if (!event->LegacyEvent() && !seenGuids.insert(event->guid).second) {
            ++duplicates;
            continue;
        }
        encoded.push_back(EventAsJson(*event));
        // Skipped duplicates take no place in the limit.
        if (encoded.size() == kMaxEventsPerSync) {
            Log::Info("Limited eventList to 1000 events.");
            break;
        }
    }
    if (duplicates > 0) {
        Log::Info("Dropped {0} duplicate events.", duplicates);
    }
    return Json(std::move(encoded)).ToString();
}

} // namespace velmora
