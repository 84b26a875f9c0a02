/*
 * Serves the web store's browser pages and records what the player does there. Serve picks a
 * handler by path and method, and takes the basket id or player token from the query of a GET or
 * the form body of a POST. The two POST handlers write to the database and then answer with the
 * page that the matching GET shows, so the player sees the stored state. The orders and gifts
 * recorded here are later read by the web store feature's calls, which hand them to the game.
 */
#include "backend/features/WebstoreCheckout.h"

#include "backend/store/Database.h"
#include "engine/core/Format.h"
#include "engine/net/WebForm.h"

namespace velmora::backend {
namespace {

// These four paths must stay under kRootPath, the prefix for which the web store feature registers
// Serve.
constexpr std::string_view kPagePath = "/webshop/checkout";
constexpr std::string_view kPayPath = "/webshop/pay";
constexpr std::string_view kGiftPagePath = "/webshop/community";
constexpr std::string_view kClaimPath = "/webshop/claim";
// The web store feature has its own constant of this name, which it sends to the game as the free
// gift's product; a claim stores this one, so the two must stay equal.
constexpr char kFreeGiftProductId[] = "in.dovo.velmoraplus.bundlepack.wsonly.0_web";
constexpr int64_t kSecondsPerDay = 86400;
constexpr size_t kMaxBasketLength = 64;
constexpr int kCentsPerDollar = 100;

// Works in one pass over the input, so the ampersands that it writes are not escaped again. Quotes
// are replaced too, so that the result can also stand inside an attribute.
std::string EscapeHtml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        case '\'': escaped += "&#39;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

/// A basket id or a player's token is letters only, so that it can stand in a page and an address as it is.
std::optional<std::string> TokenOf(std::string_view encodedForm, std::string_view name) {
    const std::optional<std::string> basket = WebForm::Parse(encodedForm).Find(name);
    // A missing, empty or overlong value, or one with anything but letters, gives no token, and
    // Serve then answers with a Not Found page. The cast is needed because isalpha is undefined
    // for negative char values.
    if (!basket || basket->empty() || basket->size() > kMaxBasketLength ||
        !std::ranges::all_of(*basket, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; })) {
        return std::nullopt;
    }
    return basket;
}

// Title and body go into the page as they are, so a caller must escape any free text first, as
// ShowBasket does with the item's name.
HttpReply Page(std::string_view title, std::string_view body) {
    return {.contentType = "text/html; charset=utf-8",
            .body = Format("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>{0}</title></head>"
                           "<body style=\"font-family:sans-serif;background:#fdf6ec;color:#3b2340;padding:2em\">"
                           "<h1>{0}</h1>{1}</body></html>",
                           title, body)};
}

HttpReply NotFound(std::string_view what) {
    HttpReply reply = Page("Velmora Web Shop", Format("<p>This {0} does not exist.</p>", what));
    reply.status = HttpStatus::NotFound;
    return reply;
}

HttpReply NoBasket() {
    return NotFound("basket");
}

// Finds an account only once WebstoreStateFor has stored a token for it; tokens are unique, so
// there is one row at most.
std::optional<int64_t> AccountOfToken(const std::string& token, Database& database) {
    Rows rows = database.Query("SELECT account FROM webstore_gift_pages WHERE token = ?", token);
    return rows.Next() ? std::optional(rows.Integer(0)) : std::nullopt;
}

// The day begins at midnight UTC: for a time of 200000 the remainder is 27200, so claims from
// 172800 on count. Gifts that the game has already consumed count as well, so consuming one does
// not open a second claim that day.
bool ClaimedToday(int64_t account, Database& database, int64_t now) {
    Rows rows = database.Query("SELECT COUNT(*) FROM webstore_gifts WHERE account = ? AND claimed_time >= ?", account,
                               now - now % kSecondsPerDay);
    rows.Next();
    return rows.Integer(0) > 0;
}

HttpReply ShowGiftPage(const std::string& token, Database& database, int64_t now) {
    const std::optional<int64_t> account = AccountOfToken(token, database);
    if (!account) {
        return NotFound("page");
    }
    if (ClaimedToday(*account, database, now)) {
        return Page("Velmora Community",
                    "<p>Your gift is on its way to the game. Come back tomorrow for the next.</p>");
    }
    return Page("Velmora Community",
                Format("<p>A free gift awaits you.</p><form method=\"post\" action=\"{0}\"><input type=\"hidden\" "
                       "name=\"player\" value=\"{1}\"><button type=\"submit\">Claim</button></form>",
                       kClaimPath, token));
}

HttpReply ClaimGift(const std::string& token, Database& database, int64_t now) {
    const std::optional<int64_t> account = AccountOfToken(token, database);
    if (!account) {
        return NotFound("page");
    }
    // The check and the insert share a transaction because the table itself has no rule against
    // two gifts on one day. A repeated claim adds nothing and gets the same page as the first.
    Database::Transaction transaction(database);
    if (!ClaimedToday(*account, database, now)) {
        database.Execute("INSERT INTO webstore_gifts (account, product, claimed_time) VALUES (?, ?, ?)", *account,
                         kFreeGiftProductId, now);
    }
    transaction.Commit();
    return ShowGiftPage(token, database, now);
}

HttpReply ShowBasket(const std::string& basket, Database& database) {
    // The left join keeps orders that have no title row; an inner join would make their baskets
    // look as if they did not exist.
    Rows rows = database.Query("SELECT COALESCE(t.title, o.product), o.usd, o.paid_time IS NOT NULL "
                               "FROM webstore_orders o LEFT JOIN webstore_order_titles t ON t.basket = o.basket "
                               "WHERE o.basket = ?",
                               basket);
    if (!rows.Next()) {
        return NoBasket();
    }
    // The game names what is bought in the player's language; an order made without a name shows its product.
    const int64_t cents = rows.Integer(1);
    // The title is text sent with the checkout call, hence the escaping. The price is stored in
    // cents: 1399 gives $13.99, and 1305 gives $13.05 because D2 pads the 5.
    const std::string item = Format("<p>{0}</p><p><b>${1}.{2:D2}</b></p>", EscapeHtml(rows.Text(0)),
                                    cents / kCentsPerDollar, cents % kCentsPerDollar);
    if (rows.Integer(2) != 0) {
        return Page("Velmora Web Shop", item + "<p>Paid. You can go back to the game.</p>");
    }
    // The item is joined on outside Format, so that braces in a title are not taken for
    // placeholders.
    return Page("Velmora Web Shop",
                item + Format("<form method=\"post\" action=\"{0}\"><input type=\"hidden\" name=\"basket\" "
                              "value=\"{1}\"><button type=\"submit\">Pay</button></form>",
                              kPayPath, basket));
}

// Only an unpaid order is updated, so sending the form again keeps the first payment time, by
// which season passes are later looked up. An unknown basket changes no row, and ShowBasket then
// answers that it does not exist.
HttpReply Pay(const std::string& basket, Database& database, int64_t now) {
    Database::Transaction transaction(database);
    database.Execute("UPDATE webstore_orders SET paid_time = ? WHERE basket = ? AND paid_time IS NULL", now, basket);
    transaction.Commit();
    return ShowBasket(basket, database);
}

} // namespace

// The server address must come without a closing slash, since the path begins with one. The
// parameter name has to match the one that Serve looks for, here and in PageAddress.
std::string WebstoreCheckout::GiftPageAddress(const std::string& serverAddress, const std::string& playerToken) {
    return Format("{0}{1}?player={2}", serverAddress, kGiftPagePath, playerToken);
}

std::string WebstoreCheckout::PageAddress(const std::string& serverAddress, const std::string& basketId) {
    return Format("{0}{1}?basket={2}", serverAddress, kPagePath, basketId);
}

HttpReply WebstoreCheckout::Serve(const HttpRequest& request, Database& database, int64_t now) {
    if (request.path == kPagePath && request.method == "GET") {
        const std::optional<std::string> basket = TokenOf(request.query, "basket");
        return basket ? ShowBasket(*basket, database) : NoBasket();
    }
    if (request.path == kPayPath && request.method == "POST") {
        const std::optional<std::string> basket = TokenOf(request.body, "basket");
        return basket ? Pay(*basket, database, now) : NoBasket();
    }
    if (request.path == kGiftPagePath && request.method == "GET") {
        const std::optional<std::string> token = TokenOf(request.query, "player");
        return token ? ShowGiftPage(*token, database, now) : NotFound("page");
    }
    if (request.path == kClaimPath && request.method == "POST") {
        const std::optional<std::string> token = TokenOf(request.body, "player");
        return token ? ClaimGift(*token, database, now) : NotFound("page");
    }
    // A known path with the wrong method ends here too: a GET of the pay path marks nothing as
    // paid and gets a bare 404.
    return {.status = HttpStatus::NotFound};
}

} // namespace velmora::backend
