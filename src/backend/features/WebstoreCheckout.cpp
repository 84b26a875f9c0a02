#include "backend/features/WebstoreCheckout.h"

#include "backend/store/Database.h"
#include "engine/core/Format.h"
#include "engine/net/WebForm.h"

namespace velmora::backend {
namespace {

constexpr std::string_view kPagePath = "/webshop/checkout";
constexpr std::string_view kPayPath = "/webshop/pay";
constexpr size_t kMaxBasketLength = 64;
constexpr int kCentsPerDollar = 100;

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

/// A basket id is letters only, so that it can stand in a page and an address as it is.
std::optional<std::string> BasketOf(std::string_view encodedForm) {
    const std::optional<std::string> basket = WebForm::Parse(encodedForm).Find("basket");
    if (!basket || basket->empty() || basket->size() > kMaxBasketLength ||
        !std::ranges::all_of(*basket, [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; })) {
        return std::nullopt;
    }
    return basket;
}

HttpReply Page(std::string_view title, std::string_view body) {
    return {.contentType = "text/html; charset=utf-8",
            .body = Format("<!DOCTYPE html><html><head><meta charset=\"utf-8\"><title>{0}</title></head>"
                           "<body style=\"font-family:sans-serif;background:#fdf6ec;color:#3b2340;padding:2em\">"
                           "<h1>{0}</h1>{1}</body></html>",
                           title, body)};
}

HttpReply NoBasket() {
    HttpReply reply = Page("Velmora Web Shop", "<p>This basket does not exist.</p>");
    reply.status = HttpStatus::NotFound;
    return reply;
}

HttpReply ShowBasket(const std::string& basket, Database& database) {
    Rows rows =
        database.Query("SELECT product, usd, paid_time IS NOT NULL FROM webstore_orders WHERE basket = ?", basket);
    if (!rows.Next()) {
        return NoBasket();
    }
    const int64_t cents = rows.Integer(1);
    const std::string item = Format("<p>{0}</p><p><b>${1}.{2:D2}</b></p>", EscapeHtml(rows.Text(0)),
                                    cents / kCentsPerDollar, cents % kCentsPerDollar);
    if (rows.Integer(2) != 0) {
        return Page("Velmora Web Shop", item + "<p>Paid. You can go back to the game.</p>");
    }
    return Page("Velmora Web Shop",
                item + Format("<form method=\"post\" action=\"{0}\"><input type=\"hidden\" name=\"basket\" "
                              "value=\"{1}\"><button type=\"submit\">Pay</button></form>",
                              kPayPath, basket));
}

HttpReply Pay(const std::string& basket, Database& database, int64_t now) {
    Database::Transaction transaction(database);
    database.Execute("UPDATE webstore_orders SET paid_time = ? WHERE basket = ? AND paid_time IS NULL", now, basket);
    transaction.Commit();
    return ShowBasket(basket, database);
}

} // namespace

std::string WebstoreCheckout::PageAddress(const std::string& serverAddress, const std::string& basketId) {
    return Format("{0}{1}?basket={2}", serverAddress, kPagePath, basketId);
}

HttpReply WebstoreCheckout::Serve(const HttpRequest& request, Database& database, int64_t now) {
    if (request.path == kPagePath && request.method == "GET") {
        const std::optional<std::string> basket = BasketOf(request.query);
        return basket ? ShowBasket(*basket, database) : NoBasket();
    }
    if (request.path == kPayPath && request.method == "POST") {
        const std::optional<std::string> basket = BasketOf(request.body);
        return basket ? Pay(*basket, database, now) : NoBasket();
    }
    return {.status = HttpStatus::NotFound};
}

} // namespace velmora::backend
