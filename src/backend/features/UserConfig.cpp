/*
 * Builds a player's configuration in layers, where a later layer can replace the keys of an
 * earlier one. The built-in JSON comes first, then the values that depend on the account and the
 * time, then what the registered features add, and last the overrides from the server's content.
 * The JSON is parsed anew for each call, so one player's changes do not reach another's reply.
 */
#include "backend/features/UserConfig.h"

#include "backend/ContentFiles.h"
#include "backend/Feature.h"
#include "backend/server/HttpServer.h"
#include "engine/core/Log.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/base/Json.h"
#include "messages/user/UserFlags.h"
#include "messages/user/UserStateMessage.h"

namespace velmora::backend {
namespace {

// The gem sale has no dates here, as PlaceGemSale adds them. This text is parsed outside any try
// block, so a syntax error in it would fail every call that needs the configuration.
constexpr std::string_view kDefaultConfig = R"({
    "chainRewardsEnabledMode": 2,
    "suggestedIapPrice": 5,
    "noForcedAds": {"productId": "in.dovo.velmoraplus.noforcedads.5"},
    "gemSale": {
        "saleProductIds": [
            "in.dovo.velmoraplus.favor.10.5inf.d30", "in.dovo.velmoraplus.favor.20.5inf.d30",
            "in.dovo.velmoraplus.favor.40.5inf.d30", "in.dovo.velmoraplus.favor.80.5inf.d30",
            "in.dovo.velmoraplus.smartshoppack.7.5inf.d30", "in.dovo.velmoraplus.smartshoppack.16.5inf.d30",
            "in.dovo.velmoraplus.smartshoppack.32.5inf.d30", "in.dovo.velmoraplus.smartshoppack.55.5inf.d30",
            "in.dovo.velmoraplus.smartshoppack.60.5inf.d30"
        ],
        "percentOff": 30,
        "dialogHeaderTopLocKey": "GEM_SALE:HEADER_TOP",
        "dialogHeaderLocKey": "GEM_SALE:HEADER",
        "dialogBodyLocKey": "GEM_SALE:BODY"
    },
    "rewardedVideo": {
        "enabled": true,
        "enabledRewardVideoPlacements":
            ["HUD", "Energy_Store", "Level_Start", "Game_Over_More", "Team_Contest_Extra_Moves_More"],
        "interstitialEnabled": true,
        "enabledInterstitialPlacements": ["Game_Won_Interstitial", "Game_Over_Interstitial"],
        "placementCaps": [
            {"placement": "HUD", "countPerDay": 5, "secondsBetween": 300},
            {"placement": "Energy_Store", "countPerDay": 5},
            {"placement": "Level_Start", "countPerDay": 5},
            {"placement": "Game_Over_More", "countPerDay": 5},
            {"placement": "Team_Contest_Extra_Moves_More", "countPerDay": 5}
        ]
    }
})";

/// The holiday pack. Only payers are named it: the others are offered the standard pack, which it would replace.
constexpr int kPayersSpecialPack = 8;

constexpr int64_t kDay = 86400;
/// 1 January 1970 was a Thursday; the sale opens on Fridays.
constexpr int64_t kFridayOfWeekZero = 1;
constexpr int64_t kSaleDays = 3;

/// The gem sale of this weekend, from Friday to the end of Sunday (UTC), or of the next one once this one is over.
void PlaceGemSale(Json& config, int64_t now) {
    const int64_t today = now / kDay;
    // Steps back to the latest Friday, today included. Day 20004 is a Tuesday: 20003 % 7 is 4, so
    // the Friday is day 20000. The second modulo keeps the step between 0 and 6 even if the first
    // remainder is negative.
    const int64_t friday = today - (((today - kFridayOfWeekZero) % 7) + 7) % 7;
    int64_t start = friday * kDay;
    // The end is exclusive. A sale that starts on day 20000 is over when day 20003, a Monday,
    // begins, so from then until Thursday the dates given are those of day 20007.
    if (now >= start + kSaleDays * kDay) {
        start += 7 * kDay;
    }
    // Products, percentage and text keys stay as the defaults have them; only the two times are
    // added.
    Json sale = config["gemSale"];
    sale.Set("startTimeUTC", start);
    sale.Set("expirationTimeUTC", start + kSaleDays * kDay);
    config.Set("gemSale", sale);
}

/// Whether the player that the call carries, else the stored one, has paid for something.
bool HasPaid(const Call& call, const Account& account) {
    // The sent field may be malformed and the stored player unreadable. Either counts as not
    // having paid, so that it costs the player the special pack and not the whole reply.
    try {
        const std::string sent = call.Field("userData", HttpServer::kMaxRequestSize);
        // The sent player is base64 text, while the stored one is already in bytes. Where both are
        // empty, the player has not paid.
        const Bytes player = sent.empty() ? account.userData : DecodeBase64Field("userData", sent);
        return !player.empty() && ProtobufMessage::Deserialize<UserStateMessage>(player)->HasFlag(UserFlags::Payer);
    } catch (const std::exception&) {
        return false;
    }
}

// Replaces whole top-level values and does not merge them: an override of "gemSale" must bring its
// products, texts and times itself. Text that does not parse is logged and changes nothing, since
// parsing comes before the first Set.
void ApplyOverrides(Json& config, const std::string& overridesText) {
    try {
        const Json overrides = Json::Parse(overridesText);
        for (const auto& [key, value] : overrides.Items()) {
            config.Set(key, value);
        }
    } catch (const JsonError& error) {
        Log::Error("Backend: userConfig.json is ignored: {0}", error.what());
    }
}

} // namespace

Ptr<UserConfigMessage> UserConfigFor(Call& call, const Account& account) {
    Json config = Json::Parse(kDefaultConfig);
    config.Set("userCreatedTime", account.createdTime);
    PlaceGemSale(config, call.now);
    if (HasPaid(call, account)) {
        config.Set("specialPack", kPayersSpecialPack);
    }
    // Features see the configuration with the account's values already in it, and run before the
    // overrides, so that the server's own file has the last word.
    for (const RegisteredFeature& feature : Features()) {
        if (feature.feature.userConfig) {
            feature.feature.userConfig(call, account.id, config);
        }
    }
    ApplyOverrides(config, call.content.UserConfigOverrides());
    return config.To<Ptr<UserConfigMessage>>();
}

} // namespace velmora::backend
