/*
 * Turns backend sweepstakes texts into what the claim and rules dialogs show. The rules page is
 * rewritten by a fixed series of replacements, and the claim text is a template whose placeholders
 * are filled from the claim's state and its deadline. Both the deadline and the reminder wording
 * rest on SweepstakesManager::TimeOf, which gives 0 for a text that cannot be read.
 */
#include "sweepstakes/SweepstakesClaim.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/text/RichText.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "services/time/TimeUtils.h"
#include "sweepstakes/SweepstakesManager.h"

#include <chrono>
#include <regex>

namespace velmora {

namespace {

constexpr int64_t kReminderSeconds = 86400;

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};

/// Seconds east of UTC that a date-time text ends with ("-08:00", "+05:30", "Z"); 0 without one.
int OffsetOf(std::string_view text) {
    if (text.size() < 6) {
        return 0;
    }
    const std::string_view zone = text.substr(text.size() - 6);
    // The colon test keeps a bare date from passing as an offset: "2026-03-09" ends in "-03-09",
    // which has the sign but no colon at index 3. "-08:00" gives -28800.
    if ((zone[0] != '+' && zone[0] != '-') || zone[3] != ':') {
        return 0;
    }
    const int hours = ParseInt(zone.substr(1, 2)).value_or(0);
    const int minutes = ParseInt(zone.substr(4, 2)).value_or(0);
    return (zone[0] == '-' ? -1 : 1) * (hours * 3600 + minutes * 60);
}

std::string ReplaceAllRegex(const std::string& text, const char* pattern, const std::string& replacement) {
    return std::regex_replace(text, std::regex(pattern), replacement, std::regex_constants::format_default);
}

std::string HexColourTag(Color colour) {
    const auto byte = [](float channel) {
        return static_cast<int>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    // Channels are clamped and rounded first, so (1, 0.5, 0) becomes "<#FF8000>".
    return Format("<#{0:X2}{1:X2}{2:X2}>", byte(colour.r), byte(colour.g), byte(colour.b));
}

} // namespace

std::string ConvertRulesHtml(std::string_view html) {
    if (html.empty()) {
        return {};
    }
    std::string text(html);
    // The deepest nesting must go first. The single-list pattern run on "<ul><ul>A</ul></ul>"
    // would stop at the first closing tag and leave a stray "</ul>". The nested patterns also use
    // up their own "<p>", so it does not become a blank line below.
    text =
        ReplaceAllRegex(text, "<p><ul><ul><ul>(.*?)</ul></ul></ul>", "\n<indent=4%>• <indent=6%>$1</indent></indent>");
    text = ReplaceAllRegex(text, "<p><ul><ul>(.*?)</ul></ul>", "\n<indent=2%>• <indent=4%>$1</indent></indent>");
    text = ReplaceAllRegex(text, "<ul>(.*?)</ul>", "• <indent=2%>$1</indent>");
    text = ReplaceAll(text, "<li>", "");
    text = ReplaceAll(text, "</li>", "");
    text = ReplaceAllRegex(text, "<body.*?>", "");
    text = ReplaceAll(text, "<p>", "\n\n");
    text = ReplaceAll(text, "<center>", "<align=\"center\">");
    return ReplaceAll(text, "</center>", "</align>");
}

std::string FormattedExpirationTime(const ClaimInstructionsMessage& claim) {
    const int64_t unix = SweepstakesManager::TimeOf(claim.expirationTime);
    // Adding the offset back gives the wall-clock time of the text, so the calendar arithmetic
    // below needs no time zone. 16:00 leaves 57600 seconds in the day, hour 16, shown as 04:00 PM;
    // hour 0 shows as 12 AM.
    const int64_t local = unix + OffsetOf(claim.expirationTime);
    const auto days = std::chrono::floor<std::chrono::days>(std::chrono::sys_seconds(std::chrono::seconds(local)));
    const std::chrono::year_month_day date(days);
    const int64_t seconds = local - days.time_since_epoch().count() * 86400;
    const int hour = static_cast<int>(seconds / 3600);
    const int twelve = hour % 12 == 0 ? 12 : hour % 12;
    return Format("{0} {1:00}, {2}, {3:00}:{4:00} {5} Pacific Time", kMonths[unsigned(date.month()) - 1],
                  unsigned(date.day()), int(date.year()), twelve, seconds % 3600 / 60, hour < 12 ? "AM" : "PM");
}

std::string BuildClaimText(const ClaimInstructionsMessage& claim, std::string_view supportId, Color red, int64_t now) {
    std::string header;
    std::string deadline = FormattedExpirationTime(claim);
    // A sent reply outranks a submitted address, and its deadline stays the formatted time.
    // Exactly one day before expiry still gets the plain deadline header; the reminder starts
    // below that.
    if (!claim.submittedEmailAddress.empty() && !claim.emailReplySent) {
        header = "CLAIM SUBMITTED";
        deadline = "Response will be sent to " + RichText::Literal(claim.submittedEmailAddress);
    } else if (claim.emailReplySent) {
        header = "CLAIM INSTRUCTIONS SENT VIA EMAIL<br>SIGNED RESPONSE DUE BY";
    } else if (SweepstakesManager::TimeOf(claim.expirationTime) - now >= kReminderSeconds) {
        header = "PRIZE CLAIM DEADLINE";
    } else {
        header = "SWEEPSTAKES PRIZE UNCLAIMED:<br>This is an important reminder for you to claim your prize by the "
                 "deadline of";
    }
    std::string text = ReplaceAll(claim.claimText, "{{HEADER}}", header);
    text = ReplaceAll(text, "{{EXPIRATION_TIME}}", deadline);
    text = ReplaceAll(text, "{{SUPPORT_ID}}", RichText::Literal(supportId));
    return ReplaceAll(text, "<color=red>", HexColourTag(red));
}

} // namespace velmora
