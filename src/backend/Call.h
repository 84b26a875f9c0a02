#pragma once

#include "backend/store/Accounts.h"
#include "engine/net/WebForm.h"

#include <functional>

namespace velmora {
class SocketMessage;
}

namespace velmora::backend {

class ContentFiles;

/// Refuses a request: its text becomes the reply's error message, and all that the handler changed is undone.
class RequestError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// How the rivals on the leaderboards play: all from one seed, at a pace that 1 gives as meant and a larger number
/// speeds up.
struct RivalSettings {
    uint64_t seed = 0x5eed;
    double pace = 1;
    /// The sweepstakes' prize from which on the real players who hold tickets are drawn before anyone else, so that
    /// a player can be shown a win; -1 draws every ticket alike.
    int sweepstakesPlayersPrize = -1;
    /// Under test a draw's secret comes from the seed, so that a run repeats; otherwise from the system's secure
    /// source, so that nobody can know it before the draw.
    bool seededDraws = false;
};

/// One API request, with all that its handler may use. Handlers run one at a time, each in a transaction.
class Call {
public:
    static constexpr size_t kDefaultFieldLimit = 4096;

    Call(WebForm fields, Database& database, const ContentFiles& content, std::string serverAddress,
         std::string client);

    /// Empty when absent. A field longer than the limit refuses the request.
    std::string Field(std::string_view name, size_t sizeLimit = kDefaultFieldLimit) const;
    std::string RequiredField(std::string_view name, size_t sizeLimit = kDefaultFieldLimit) const;
    int64_t IntegerField(std::string_view name) const;
    bool FlagField(std::string_view name) const { return Field(name) == "1"; }
    /// Every field as the client sent it.
    const WebForm& Fields() const { return _fields; }

    /// The device that the session token "st" belongs to, even if its account has moved away.
    Device SignedInDevice();
    /// That device's account, which must be neither moved away nor on its way to deletion.
    AccountId SignedInAccount();

    Database& database;
    Accounts accounts;
    const ContentFiles& content;
    const std::string serverAddress;
    /// How a browser reaches the web shop's pages; the server's address unless the server says otherwise.
    std::string pageAddress;
    /// The address that the request came from.
    const std::string client;
    /// Unix seconds.
    const int64_t now;
    /// The accounts whose sockets are closed once the call has succeeded.
    std::vector<AccountId> socketsToEnd;
    RivalSettings rivals;
    /// The web store's purchase flow for every player, when the server sets one.
    std::optional<int32_t> webstorePurchaseFlow;
    /// The numbers that stood for the "{}" parts of the endpoint's path, in order.
    std::vector<int64_t> pathNumbers;
    /// The messages sent to accounts' open sockets once the call has succeeded.
    std::vector<std::pair<AccountId, Ptr<SocketMessage>>> pushes;
    /// Whether the account has a socket open now.
    std::function<bool(AccountId)> isOnline = [](AccountId) { return false; };
    /// Whether the account's chat lines are spared the limit on how fast a member writes; nobody's unless the server's
    /// owner says so.
    std::function<bool(AccountId)> writesChatUnlimited;

private:
    WebForm _fields;
};

/// Refuses the request when the text is not Base64.
Bytes DecodeBase64Field(std::string_view name, std::string_view text);

} // namespace velmora::backend
