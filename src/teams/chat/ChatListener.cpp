/*
 * Keeps the chat entries and the presence of the player's team in step with the backend. Each
 * listener fetches a full list through its API class, then merges the socket's pushes into it and
 * raises Updated on a change. Pushes count only while _ready is set, which a reload or a lost
 * socket clears. Init() has to run before pushes arrive, and TeamListener must be ready before a
 * reload can fetch. Chat entries pass through PatchMessages(), which cleans, sorts, trims and
 * filters them.
 */
#include "teams/chat/ChatListener.h"

#include "app/App.h"
#include "app/backend/WebSocketManager.h"
#include "config/player/AppUser.h"
#include "core/collections/ServiceLocator.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/text/Unicode.h"
#include "messages/app/AppStateMessage.h"
#include "messages/app/SocketMessages.h"
#include "messages/teams/ChatMessages.h"
#include "messages/teams/TeamMessages.h"
#include "messages/user/SavedFields.h"
#include "teams/TeamListener.h"
#include "teams/TeamRecords.h"
#include "teams/TeamsService.h"
#include "teams/chat/ChatAPI.h"
#include "teams/chat/ChatEntries.h"

#include <map>

namespace velmora {

namespace {

Global<ChatListener> chatInstance;
Global<PresenceListener> presenceInstance;

bool IsConnected() {
    return Locate<WebSocketManager>().IsConnected();
}

// One missing gift against a present one counts as a difference; Equals() is reached only when
// both exist.
bool SameGift(const Ptr<ChatSeasonPassGiftMessage>& x, const Ptr<ChatSeasonPassGiftMessage>& y) {
    return (!x && !y) || (x && y && x->Equals(*y));
}

} // namespace

ChatListener& ChatListener::Instance() {
    return *chatInstance;
}

void ChatListener::Init() {
    // A second subscription would handle every push twice.
    if (_initialized) {
        return;
    }
    _initialized = true;
    Locate<WebSocketManager>().Disconnected += Bind(this, &ChatListener::OnDisconnected);
    Locate<WebSocketManager>().Connected += Bind(this, &ChatListener::OnConnected);
    Locate<WebSocketManager>().MessageReceived += Bind(this, &ChatListener::OnMessageReceived);
}

void ChatListener::Load(Handler handler) {
    if (_ready) {
        // A ready room answers at once from what it holds, without a request.
        return handler.InvokeIfSet(true, _messages);
    }
    Reload(std::move(handler));
}

void ChatListener::Reload(Handler handler) {
    // Cleared first, so that pushes are ignored until the fetch replaces the list, and so that a
    // failed fetch leaves the next Load() to ask again.
    _ready = false;
    if (!TeamListener::Instance().Ready()) {
        handler.InvokeIfSet(false, {});
        return Updated.Invoke();
    }
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    // Another team's entries go before the request, so that they can't be shown while it runs or
    // after it fails. The same team keeps its list meanwhile.
    if (!team || team->id != _roomID) {
        _messages.clear();
        _roomID = 0;
    }
    if (!team) {
        _ready = IsConnected();
        // Having no team is a success with an empty list, unlike a team that isn't loaded yet,
        // which is reported as a failure above.
        handler.InvokeIfSet(true, _messages);
        return Updated.Invoke();
    }
    const int room = team->id;
    ChatAPI::Instance().GetMessages(
        room, Bind(this, [this, room, handler](bool success, std::vector<Ptr<ChatMessage>> messages) {
            if (!success) {
                handler.InvokeIfSet(false, {});
                return Updated.Invoke();
            }
            // If the socket went down during the fetch, the entries are still shown, but the room
            // isn't ready: it would miss pushes.
            _ready = IsConnected();
            _roomID = room;
            _messages.clear();
            // The fetched list takes the same way as a push, so it is cleaned, sorted and filtered
            // by the same rules.
            PatchMessages(messages);
            handler.InvokeIfSet(true, _messages);
        }));
}

int ChatListener::NewCount() const {
    const Ptr<UserStateMessage> user = App::User().User();
    if (!_ready || !user || !PlayerTeam::Team()) {
        return 0;
    }
    // With 40 as the last read id, entries 39, 41 and a hidden 42 count as 1. The id is compared
    // first, so Hidden() is asked only about newer entries.
    return static_cast<int>(std::ranges::count_if(_messages, [&](const Ptr<ChatMessage>& message) {
        return message->id > kSavedLastChatMessageID.Of(user) && !Hidden(*message);
    }));
}

// New entries are stored as the very objects passed in and have their texts rewritten, so the
// caller must hand over entries that nobody else relies on.
bool ChatListener::PatchMessages(const std::vector<Ptr<ChatMessage>>& messages) {
    const int me = MyUserId();
    bool changed = false;
    // Only the newest entries of a list longer than the room are read, so that a backend's flood neither holds the
    // frame nor fills the memory.
    const auto newest = messages.end() - std::min<std::ptrdiff_t>(std::ssize(messages), kMaxMessages);
    // Of 1200 entries the first 200 are skipped; of 150 none are, as the smaller count is taken
    // and the start can't fall before the list.
    for (const Ptr<ChatMessage>& incoming : std::ranges::subrange(newest, messages.end())) {
        if (!incoming) {
            continue;
        }
        // Read before the search for known entries, so that a repeated entry counts too. The time
        // only grows, and FilterMessages() measures gifts against it.
        if (incoming->type == ChatMessageType::JoinedTeam && incoming->userID == me &&
            incoming->time > _userLastJoinTime) {
            _userLastJoinTime = incoming->time;
        }
        // The search covers what this loop has just added, so an id that comes twice in one list
        // is stored once.
        const auto known = std::ranges::find(_messages, incoming->id, [](const Ptr<ChatMessage>& m) { return m->id; });
        if (known == _messages.end()) {
            // Names and text are cleaned once, before the entry is stored; known entries keep
            // theirs, since only their gifts are taken over below.
            incoming->userName = PrintableName(incoming->userName);
            incoming->actionUserName = PrintableName(incoming->actionUserName);
            incoming->text = Unicode::Printable(incoming->text, kShownTextUnits, true);
            _messages.push_back(incoming);
            changed = true;
            continue;
        }
        if (!SameGift((*known)->premiumGift, incoming->premiumGift)) {
            (*known)->premiumGift = incoming->premiumGift;
            changed = true;
        }
        if (!SameGift((*known)->seasonPassGift, incoming->seasonPassGift)) {
            (*known)->seasonPassGift = incoming->seasonPassGift;
            changed = true;
        }
    }
    // What a reconnect fetches may be older than the pushes that came in while it was asked for.
    if (changed && !std::ranges::is_sorted(_messages, {}, &ChatMessage::id)) {
        // Both steps below need ascending ids: the trim takes from the front, and the filter must
        // meet a join before the leave that follows it.
        std::ranges::stable_sort(_messages, {}, &ChatMessage::id);
    }
    if (std::ssize(_messages) > kMaxMessages) {
        // With 1003 entries the first 3 go, which after the sort are those with the lowest ids.
        _messages.erase(_messages.begin(), _messages.end() - kMaxMessages);
    }
    if (changed) {
        // Run over the whole room, since one new leave can hide entries that were stored long
        // before.
        FilterMessages();
    }
    return changed;
}

// A member who leaves or is removed within five minutes of joining leaves no trace, their texts in between included;
// gifts shared before the player's latest join are not the player's to claim.
void ChatListener::FilterMessages() {
    std::map<int, Ptr<ChatMessage>> joins;
    for (const Ptr<ChatMessage>& message : _messages) {
        switch (message->type) {
        // A later join replaces the earlier one, so a member who comes back is measured from the
        // latest return.
        case ChatMessageType::JoinedTeam: joins[message->userID] = message; break;
        case ChatMessageType::LeftTeam:
        case ChatMessageType::RemovedMember: {
            const auto join = joins.find(message->userID);
            // A join at 1000 and a leave at 1299 are 299 apart and get hidden; a leave at 1300
            // stays. Without a known join, for instance one already trimmed, nothing is hidden.
            // The times are widened so that the subtraction can't overflow.
            if (join == joins.end() || int64_t{message->time} - join->second->time >= ShortTermThreshold) {
                break;
            }
            for (const Ptr<ChatMessage>& other : _messages) {
                // The range includes the join and the leave themselves, and the user's id keeps
                // what others wrote in between.
                if (other->userID == message->userID && other->id >= join->second->id && other->id <= message->id) {
                    other->_hidden = true;
                }
            }
            break;
        }
        case ChatMessageType::SeasonPassPremiumGift:
        // Set anew on each run, because the join time may have grown. With a join at 5000, a gift
        // of 4990 is hidden and one of 5000 shows.
        case ChatMessageType::SeasonPassGift: message->_hidden = message->time < _userLastJoinTime; break;
        default: break;
        }
    }
}

void ChatListener::OnMessageReceived(Ptr<SocketMessage> message) {
    if (!_ready || !message || message->chat.empty()) {
        return;
    }
    std::vector<Ptr<ChatMessage>> copies;
    for (const Ptr<ChatMessage>& entry : message->chat) {
        if (entry) {
            // The presence listener is given the same socket message, and PatchMessages() keeps
            // and rewrites its entries, so it works on copies.
            copies.push_back(entry->DeepClone<ChatMessage>());
        }
    }
    // A push that only repeats what is known raises nothing, which spares the chat a rebuild.
    if (PatchMessages(copies)) {
        Updated.Invoke();
    }
}

void ChatListener::OnDisconnected() {
    // The entries and _roomID stay, so that the chat remains readable and OnConnected() knows
    // which room to bring up to date.
    _ready = false;
}

// The room that was listed before the socket went down takes the pushes again at once, and what was said meanwhile
// joins what it holds, so that an open chat shows it without being reopened. The team is fetched again too, but a
// team that comes back the same asks nothing of its room.
void ChatListener::OnConnected() {
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (_roomID == 0 || !team || team->id != _roomID) {
        return;
    }
    // Set before the request, so that pushes are taken while it runs. What comes both ways is
    // matched by id and listed once.
    _ready = true;
    const int room = _roomID;
    ChatAPI::Instance().GetMessages(room,
                                    Bind(this, [this, room](bool success, std::vector<Ptr<ChatMessage>> messages) {
                                        // The room may have changed while the request ran, and its
                                        // entries must not be mixed into another's. After a
                                        // failure the list stays as it is.
                                        if (!success || room != _roomID) {
                                            return;
                                        }
                                        if (PatchMessages(messages)) {
                                            Updated.Invoke();
                                        }
                                    }));
}

PresenceListener& PresenceListener::Instance() {
    return *presenceInstance;
}

void PresenceListener::Init() {
    if (_initialized) {
        return;
    }
    _initialized = true;
    Locate<WebSocketManager>().Disconnected += Bind(this, &PresenceListener::OnDisconnected);
    Locate<WebSocketManager>().MessageReceived += Bind(this, &PresenceListener::OnMessageReceived);
}

void PresenceListener::Load() {
    if (!_ready) {
        Reload();
    }
}

void PresenceListener::Reload() {
    // Until the fetch ends, pushes are ignored and every member counts as offline.
    _ready = false;
    if (!TeamListener::Instance().Ready()) {
        return;
    }
    const Ptr<TeamProfileJson> team = PlayerTeam::Team();
    if (!team) {
        _ready = IsConnected();
        return Updated.Invoke();
    }
    PresenceAPI::GetStatus(team->id, Bind(this, [this](bool success, std::vector<Ptr<PresenceMessage>> statuses) {
                               // A failed fetch passes null rather than an empty list, which as a
                               // full update would wipe the entries held. The pointer is good only
                               // during the call.
                               UpdateStatus(success ? &statuses : nullptr, true);
                           }));
}

// Entries are read untested because UpdateStatus() stores no null ones. The result must not be
// kept past the next full update, which drops them.
const PresenceMessage* PresenceListener::Find(int userID) const {
    const auto found =
        std::ranges::find_if(_userStatus, [&](const Ptr<PresenceMessage>& entry) { return entry->userID == userID; });
    return found != _userStatus.end() ? found->Get() : nullptr;
}

bool PresenceListener::IsOnline(int userID) const {
    // Once the socket is down, old entries say nothing of the present, so nobody is reported
    // online.
    const PresenceMessage* entry = _ready ? Find(userID) : nullptr;
    return entry && entry->online > 0;
}

int64_t PresenceListener::LastOnlineTime(int userID) const {
    const PresenceMessage* entry = _ready ? Find(userID) : nullptr;
    if (!entry) {
        return 0;
    }
    const Ptr<AppStateMessage> state = App::State();
    // An online member gets the last known server time instead of the stored one; 0 stands for a
    // member who isn't listed.
    return entry->online > 0 ? (state ? state->lastKnownServerTime : 0) : entry->lastOnlineTime;
}

int PresenceListener::OnlineCount() const {
    return static_cast<int>(
        std::ranges::count_if(_userStatus, [](const Ptr<PresenceMessage>& entry) { return entry->online > 0; }));
}

void PresenceListener::UpdateStatus(const std::vector<Ptr<PresenceMessage>>* statuses, bool fullUpdate) {
    _ready = IsConnected();
    if (!statuses) {
        return;
    }
    // A full list counts as a change even if it equals the old one, so Updated is raised after
    // every fetch that succeeds.
    bool changed = fullUpdate;
    if (fullUpdate) {
        // Emptied before the map is built, so that the map never points at dropped entries.
        _userStatus.clear();
    }
    // Members are found by a map rather than a walk of the list, so that however many the backend lists, they are
    // read in a moment.
    std::map<int, PresenceMessage*> known;
    for (const Ptr<PresenceMessage>& entry : _userStatus) {
        // The map points at the entries themselves, not at places in the vector, so it stays valid
        // when the vector grows.
        known.emplace(entry->userID, entry.Get());
    }
    for (const Ptr<PresenceMessage>& incoming : *statuses) {
        if (!incoming) {
            continue;
        }
        // One call both looks up and adds, so a member listed twice gets one entry, which the
        // second listing updates.
        const auto [found, added] = known.emplace(incoming->userID, incoming.Get());
        if (added) {
            _userStatus.push_back(incoming);
            changed = true;
        } else if (found->second->online != incoming->online ||
                   found->second->lastOnlineTime != incoming->lastOnlineTime) {
            // The known entry is changed in place, and only in these two fields.
            found->second->online = incoming->online;
            found->second->lastOnlineTime = incoming->lastOnlineTime;
            changed = true;
        }
    }
    if (changed) {
        Updated.Invoke();
    }
}

void PresenceListener::OnMessageReceived(Ptr<SocketMessage> message) {
    if (!_ready || !message || message->presence.empty()) {
        return;
    }
    Log::Info("PresenceListener.OnMessageReceived(...)");
    std::vector<Ptr<PresenceMessage>> copies;
    for (const Ptr<PresenceMessage>& entry : message->presence) {
        if (entry) {
            // Copied because UpdateStatus() stores new entries as they are, while the socket
            // message is shared with the chat's listener.
            copies.push_back(entry->DeepClone<PresenceMessage>());
        }
    }
    UpdateStatus(&copies, false);
}

void PresenceListener::OnDisconnected() {
    Log::Info("PresenceListener.OnDisconnected()");
    _ready = false;
    // Raised because IsOnline() now answers false for everyone, so views have to redraw.
    Updated.Invoke();
}

} // namespace velmora
