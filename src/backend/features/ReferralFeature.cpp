/*
 * Lets a player hand out a short-lived code, lets a new player redeem it, and lists or removes the
 * players gained that way. The handlers share state only through three tables: fetching a code
 * writes the code and schedules the bots, redeeming turns a code into a referral row, and listing
 * merges both kinds of row. Removal sets a flag instead of deleting, so a removed bot is not
 * scheduled again and a removed player still counts as having redeemed.
 */
#include "backend/Feature.h"
#include "backend/features/LeaderboardRivals.h"
#include "engine/crypto/SecureRandom.h"
#include "messages/profile/ProfileMessages.h"
#include "messages/referral/ReferralReplies.h"
#include "messages/user/UserStateMessage.h"

#include <algorithm>

namespace velmora::backend {
namespace {

// With referred as the primary key, a player can have one referrer at most. The key of
// referral_bots likewise gives each referrer one row per bot, which GetCode relies on when it
// inserts the same bots again.
constexpr Database::Sql kReferralSchema = R"(
    CREATE TABLE IF NOT EXISTS referral_codes (
        code TEXT PRIMARY KEY,
        account INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        expiration INTEGER NOT NULL);
    CREATE INDEX IF NOT EXISTS referral_codes_by_account ON referral_codes (account);
    CREATE TABLE IF NOT EXISTS referrals (
        referred INTEGER PRIMARY KEY REFERENCES accounts ON DELETE CASCADE,
        referrer INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        redeemed_time INTEGER NOT NULL,
        removed INTEGER NOT NULL DEFAULT 0);
    CREATE TABLE IF NOT EXISTS referral_bots (
        referrer INTEGER NOT NULL REFERENCES accounts ON DELETE CASCADE,
        bot INTEGER NOT NULL,
        joined INTEGER NOT NULL,
        removed INTEGER NOT NULL DEFAULT 0,
        PRIMARY KEY (referrer, bot));
)";

constexpr int64_t kHour = 3600;
constexpr int64_t kCodeLifetime = 7 * 24 * kHour;
/// A code is handed out again while it has at least a day to run.
constexpr int64_t kCodeReuse = 24 * kHour;
/// A new player may redeem a code during the first week of their account.
constexpr int64_t kRedeemWindow = 7 * 24 * kHour;
constexpr int kCodeLength = 8;
// Leaves out I, O, 0 and 1, which are easily confused. The letters must stay upper case because
// RedeemCode raises its input before the lookup. These 32 characters over 8 places give 2^40
// codes.
constexpr std::string_view kCodeLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
constexpr int kMaxLevel = 999;

/// The backend's own players who redeem a player's code after it is first handed out: how long after, the level at
/// which they join and how many hours each further level takes them.
struct BotPace {
    int64_t joinsAfter;
    int startLevel;
    int64_t hoursPerLevel;
};
// A bot's position here is stored in referral_bots and is part of its id, so reordering entries
// would give existing rows another bot's pace.
constexpr BotPace kBots[] = {{10 * 60, 120, 3}, {3 * kHour, 45, 1}, {2 * 24 * kHour, 480, 2}};

/// The ids of the backend's own players never meet an account's.
int BotId(AccountId referrer, int bot) {
    // Each referrer owns a block of ten ids, so kBots may hold at most ten entries: referrer 12
    // has -121, -122 and -123 for bots 0, 1 and 2.
    return -static_cast<int>(referrer * 10 + bot + 1);
}

std::string NewCode() {
    std::string code;
    for (int i = 0; i < kCodeLength; ++i) {
        code += kCodeLetters[SecureRandom::NextBelow(static_cast<uint32_t>(kCodeLetters.size()))];
    }
    return code;
}

// The id is set first and the rest only as far as the saved state can be read, so a player with no
// saved state is still listed, with the other fields at their defaults.
Ptr<SocialReferralProfileJson> ProfileOf(Call& call, AccountId id) {
    auto profile = New<SocialReferralProfileJson>();
    profile->id = static_cast<int>(id);
    const Account account = call.accounts.Get(id);
    if (account.userData.empty()) {
        return profile;
    }
    try {
        const Ptr<UserStateMessage> user = ProtobufMessage::Deserialize<UserStateMessage>(account.userData);
        profile->level = user->level;
        if (user->profile) {
            profile->name = user->profile->name;
            profile->avatar = user->profile->avatar;
        }
    } catch (const std::exception&) {
        // An unreadable copy shows the player without a name.
    }
    return profile;
}

Reply GetCode(Call& call) {
    const AccountId account = call.SignedInAccount();
    auto reply = New<SocialReferralCodeJson>();
    // The longest-lived code comes first. One with 20 hours left is passed over and a new one
    // made, but the old one can still be redeemed until it expires.
    Rows held = call.database.Query(
        "SELECT code, expiration FROM referral_codes WHERE account = ? AND expiration > ? ORDER BY expiration DESC",
        account, call.now + kCodeReuse);
    if (held.Next()) {
        reply->code = held.Text(0);
        reply->expiration = held.Integer(1);
        return reply;
    }
    // Expired codes stay in the table and the code is its primary key, so the check covers them
    // too; a repeat would make the insert fail.
    do {
        reply->code = NewCode();
    } while (call.database.Query("SELECT 1 FROM referral_codes WHERE code = ?", reply->code).Next());
    reply->expiration = call.now + kCodeLifetime;
    call.database.Execute("INSERT INTO referral_codes VALUES (?, ?, ?)", reply->code, account, reply->expiration);
    // Joining times are fixed by the first code. On later codes the conflict clause keeps the
    // existing rows, so bots neither start over nor return after being removed.
    for (int bot = 0; bot < int(std::size(kBots)); ++bot) {
        call.database.Execute(
            "INSERT INTO referral_bots (referrer, bot, joined) VALUES (?, ?, ?) ON CONFLICT DO NOTHING", account, bot,
            call.now + kBots[bot].joinsAfter);
    }
    return reply;
}

/// Redeems a friend's code once per player; the same code again answers as the first time. A refusal's text is a
/// string key that the game shows.
Reply RedeemCode(Call& call) {
    const AccountId account = call.SignedInAccount();
    std::string code = call.RequiredField("code", 64);
    // The cast to unsigned char matters: std::toupper is undefined for negative values, which a
    // plain char may hold for bytes outside ASCII.
    std::ranges::transform(code, code.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    Rows found = call.database.Query("SELECT account, expiration FROM referral_codes WHERE code = ?", code);
    if (!found.Next()) {
        throw RequestError("SOCIAL_REFERRAL_ERROR:INVALID_CODE");
    }
    const AccountId referrer = found.Integer(0);
    if (found.Integer(1) <= call.now) {
        throw RequestError("SOCIAL_REFERRAL_ERROR:EXPIRED_CODE");
    }
    if (referrer == account) {
        throw RequestError("SOCIAL_REFERRAL_ERROR:OWN_CODE");
    }
    // This comes before the age check, so a repeated request is still answered once the first week
    // has passed. It comes after the expiry check, so a repeat with an expired code is refused.
    // Rows flagged as removed count here as well.
    if (Rows redeemed = call.database.Query("SELECT referrer FROM referrals WHERE referred = ?", account);
        redeemed.Next()) {
        // The same code again is a request whose answer was lost on the way: the game never heard that it was taken,
        // so it hears it now. Another friend's code is refused.
        if (redeemed.Integer(0) != referrer) {
            throw RequestError("SOCIAL_REFERRAL_ERROR:ALREADY_REDEEMED");
        }
        auto again = New<SocialReferralRedeemCodeJson>();
        again->referrerProfile = ProfileOf(call, referrer);
        return again;
    }
    // The end of the window is excluded: an account created at 1000 can redeem up to 605799 and is
    // refused from 605800.
    if (call.now >= call.accounts.Get(account).createdTime + kRedeemWindow) {
        throw RequestError("SOCIAL_REFERRAL_ERROR:TOO_LATE");
    }
    call.database.Execute("INSERT INTO referrals (referred, referrer, redeemed_time) VALUES (?, ?, ?)", account,
                          referrer, call.now);
    auto reply = New<SocialReferralRedeemCodeJson>();
    reply->referrerProfile = ProfileOf(call, referrer);
    return reply;
}

Reply Referrals(Call& call) {
    const AccountId account = call.SignedInAccount();
    auto reply = New<SocialReferralReferralsJson>();
    Rows real = call.database.Query(
        "SELECT referred FROM referrals WHERE referrer = ? AND removed = 0 ORDER BY redeemed_time", account);
    while (real.Next()) {
        reply->referredProfiles.push_back(ProfileOf(call, real.Integer(0)));
    }
    // The seed depends on the account alone, not on the time of the call. One entry is requested
    // per bot because the loop below picks names by bot number.
    const std::vector<Rival> names =
        Rival::Field(static_cast<uint64_t>(account) * 7919 + 77, BoardRules{}, 0, int(std::size(kBots)));
    // Bots are scheduled ahead of time, so the joined condition hides those still to come. It also
    // keeps the elapsed time below from being negative.
    Rows bots = call.database.Query(
        "SELECT bot, joined FROM referral_bots WHERE referrer = ? AND removed = 0 AND joined <= ? ORDER BY joined",
        account, call.now);
    while (bots.Next()) {
        const int bot = static_cast<int>(bots.Integer(0));
        // The stored number indexes both kBots and names, so a row outside the current table is
        // skipped rather than read out of bounds.
        if (bot < 0 || bot >= int(std::size(kBots))) {
            continue;
        }
        const BotPace& pace = kBots[bot];
        auto profile = New<SocialReferralProfileJson>();
        profile->id = BotId(account, bot);
        profile->name = names[static_cast<size_t>(bot)].name;
        profile->avatar = names[static_cast<size_t>(bot)].avatar;
        // Only whole steps count: bot 0 starts at 120 and needs 3 hours a level, so 10 hours after
        // joining it shows 123. The cap is applied in 64 bits, before the cast to int.
        profile->level = static_cast<int>(std::min<int64_t>(
            kMaxLevel, pace.startLevel + (call.now - bots.Integer(1)) / (pace.hoursPerLevel * kHour)));
        reply->referredProfiles.push_back(profile);
    }
    return reply;
}

Reply RemoveReferral(Call& call) {
    const AccountId account = call.SignedInAccount();
    const int64_t referred = call.IntegerField("referredUserId");
    // Bot ids are compared first, as bots have no row in referrals. Removing one is acknowledged
    // even if it has not joined yet, and it then never appears.
    for (int bot = 0; bot < int(std::size(kBots)); ++bot) {
        if (referred == BotId(account, bot)) {
            call.database.Execute("UPDATE referral_bots SET removed = 1 WHERE referrer = ? AND bot = ?", account, bot);
            return Acknowledge();
        }
    }
    // RETURNING yields a row only if the update matched, which tells an unknown player from a
    // removed one. Removing the same player twice succeeds, since the flag is not part of the
    // condition; matching on referrer keeps callers to their own referrals.
    if (!call.database
             .Query("UPDATE referrals SET removed = 1 WHERE referrer = ? AND referred = ? RETURNING referred", account,
                    referred)
             .Next()) {
        throw RequestError("No such referred player");
    }
    return Acknowledge();
}

Feature ReferralFeature() {
    return {.schema = kReferralSchema,
            .endpoints = {{"/api/3001/v1/referral/code/get", GetCode},
                          {"/api/3001/v1/referral/code/redeem", RedeemCode},
                          {"/api/3001/v1/referral/referrals", Referrals},
                          {"/api/3001/v1/referral/referral/remove", RemoveReferral}}};
}

} // namespace

BACKEND_FEATURE(1300, "referral", ReferralFeature);

} // namespace velmora::backend
