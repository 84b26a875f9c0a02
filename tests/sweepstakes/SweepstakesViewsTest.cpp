/*
 * Calls the sweepstakes views' helpers and the claim functions directly with made-up values, so no
 * game is launched and no dialog is opened. The numeric cases sit on the edges where a result
 * changes: a tier's level, the thousandth ticket, the ten-thousandth coin, the longest address.
 * The text cases go from small to whole: hand-written scraps of HTML come before the backend's
 * full rules page, and the deadline is formatted alone before it is looked for inside the claim
 * text. The tests keep no state between them and need no order.
 */
#include "backend/features/SweepstakesSchedule.h"
#include "engine/text/RichText.h"
#include "messages/sweepstakes/SweepstakesMessages.h"
#include "sweepstakes/SweepstakesClaim.h"
#include "sweepstakes/views/SweepstakesLeaderboardView.h"
#include "sweepstakes/views/SweepstakesRewardMeterView.h"
#include "sweepstakes/views/SweepstakesView.h"

#include <gtest/gtest.h>

#include <numeric>

namespace velmora::test {
namespace {

// The tests vary the level alone; the 100 coins are the same in every tier, so a difference in
// progress can come from nothing else.
Ptr<SweepstakesMeterRewardMessage> Tier(int level) {
    auto tier = New<SweepstakesMeterRewardMessage>();
    tier->level = level;
    tier->items.push_back(New<RewardItemMessage>(RewardItemMessage::CoinItemId, 100));
    return tier;
}

TEST(SweepstakesMeter, EachTierOwnsAnEqualStretchFilledFromTheTierBefore) {
    // With three tiers a stretch is a third of the bar. At 20 the tiers at 0 and 10 are full and
    // the last is (20 - 10) / (30 - 10) = 0.5 full, giving 2.5 / 3 = 5/6. At 0 the tier at level 0
    // already counts as full, and past the last tier the bar stops at 1.
    const std::vector<Ptr<SweepstakesMeterRewardMessage>> startsAtZero = {Tier(0), Tier(10), Tier(30)};
    EXPECT_FLOAT_EQ(SweepstakesRewardMeterView::Progress(20, startsAtZero), 5.0f / 6);
    EXPECT_FLOAT_EQ(SweepstakesRewardMeterView::Progress(0, startsAtZero), 1.0f / 3);
    EXPECT_FLOAT_EQ(SweepstakesRewardMeterView::Progress(99, startsAtZero), 1);
    // The second tier spans 5 - 5 = 0 levels, which would be a division by zero if taken as a
    // fraction. The third is (10 - 5) / (15 - 5) = 0.5 full.
    const std::vector<Ptr<SweepstakesMeterRewardMessage>> repeated = {Tier(5), Tier(5), Tier(15)};
    EXPECT_FLOAT_EQ(SweepstakesRewardMeterView::Progress(10, repeated), (1 + 1 + 0.5f) / 3)
        << "a tier at the level of the one before counts as full";
    EXPECT_EQ(SweepstakesRewardMeterView::Progress(10, {}), 0) << "no tiers, an empty bar";
}

TEST(SweepstakesTickets, AtMostAThousandShowTheFirstAndTheLastHalfAndUnnumberedOnesAskQuestions) {
    // Numbering from 1 makes a ticket's number its index plus one, so the values below show where
    // the cut falls: 1 to 500, then 2001 to 2500.
    std::vector<int64_t> tickets(2500);
    std::iota(tickets.begin(), tickets.end(), 1);
    const std::vector<int64_t> shown = SweepstakesTicketListHelper::ShownTickets(tickets);
    ASSERT_EQ(shown.size(), 1000u);
    EXPECT_EQ(shown[499], 500);
    EXPECT_EQ(shown[500], 2001);
    EXPECT_EQ(shown.back(), 2500);
    EXPECT_EQ(SweepstakesTicketListHelper::ShownTickets({3, 4}), (std::vector<int64_t>{3, 4}));
    // Zero stands for a ticket without a number, and its nine question marks take the same width
    // as the nine digits that other numbers are padded to.
    EXPECT_EQ(SweepstakesTicketView::NumberText(0), "?????????");
    EXPECT_EQ(SweepstakesTicketView::NumberText(42), "000000042");
    EXPECT_EQ(SweepstakesTicketView::NumberText(123456789), "123456789");
}

TEST(SweepstakesMeter, ATiersPictureFollowsWhatItGivesAndCoinsStepUpAtTenThousand) {
    struct Case {
        int id;
        int quantity;
        const char* picture;
    };
    // The first two cases are one coin apart, on either side of the step. The figure in a coin
    // picture's name is not the amount at which it starts to be used.
    for (const Case& each :
         {Case{RewardItemMessage::CoinItemId, 9999, "eventArt/pvp/pvp_reward_coins_1000"},
          Case{RewardItemMessage::CoinItemId, 10000, "eventArt/pvp/pvp_reward_coins_5000"},
          Case{RewardItemMessage::SweepstakesItemId, 2, "eventArt/sweepstakes/sweepstakes_icon_ticket_stack"},
          Case{RewardItemMessage::GemItemId, 30, "art/icon_gem_bundle"}}) {
        EXPECT_EQ(SweepstakesRewardMeterItemView::ImageOf(RewardItemMessage(each.id, each.quantity)), each.picture)
            << each.id << " x" << each.quantity;
    }
}

TEST(SweepstakesLeaderboard, ThePodiumPutsTheFirstInTheMiddleOnceThereAreThree) {
    // The first argument is the place on the podium and the second the number of entries. With
    // five, places 0, 1 and 2 show entries 1, 0 and 2; with two, the entries keep their order.
    EXPECT_EQ(SweepstakesLeaderboardView::PodiumEntryIndex(0, 5), 1);
    EXPECT_EQ(SweepstakesLeaderboardView::PodiumEntryIndex(1, 5), 0);
    EXPECT_EQ(SweepstakesLeaderboardView::PodiumEntryIndex(2, 5), 2);
    EXPECT_EQ(SweepstakesLeaderboardView::PodiumEntryIndex(0, 2), 0);
    EXPECT_EQ(SweepstakesLeaderboardView::PodiumEntryIndex(1, 2), 1);
    EXPECT_EQ(SweepstakesLeaderboardView::BoxImageName(3), "") << "no box from the fourth tier on";
}

TEST(SweepstakesRules, TheBackendsHtmlBecomesIndentedBulletsParagraphsAndCentredTitles) {
    // The nesting depth sets the indents: one list puts the text at 2% with its bullet at the
    // edge, two give 2% and 4%, three give 4% and 6%. The last case pins that a list with a line
    // break in its text comes back unchanged, tags included.
    const std::pair<const char*, const char*> kCases[] = {
        {"", ""},
        {"<p><ul><ul>word</ul></ul>", "\n<indent=2%>• <indent=4%>word</indent></indent>"},
        {"<p><ul><ul><ul>deep</ul></ul></ul>", "\n<indent=4%>• <indent=6%>deep</indent></indent>"},
        {"<ul><li>one</li></ul>", "• <indent=2%>one</indent>"},
        {"<body style=\"x\"><center>RULES</center><p>Text", "<align=\"center\">RULES</align>\n\nText"},
        {"<ul>a\nb</ul>", "<ul>a\nb</ul>"},
    };
    for (const auto& [html, rich] : kCases) {
        EXPECT_EQ(ConvertRulesHtml(html), rich) << html;
    }
}

// The backend's own rules page, as the game shows it: no tag of the page is left for the player to read, the title's
// two lines are two, and each way to earn tickets is a bullet of its own.
TEST(SweepstakesRules, TheBackendsRulesPageReadsAsRichTextWithNoTagLeft) {
    // A fixed time of 0 picks the event, so the page does not change with the day the test runs.
    const std::string rich =
        ConvertRulesHtml(backend::SweepstakesSchedule::RulesHtml(backend::SweepstakesSchedule::EventAt(0)));
    // Most of these are left open at the end so that a tag with attributes is found too. The b and
    // br tags are not listed because they stay in the rich text, as the title below expects.
    for (const char* tag : {"<html", "<body", "</body", "<p>", "<ul", "<li", "<center"}) {
        EXPECT_EQ(rich.find(tag), std::string::npos) << tag;
    }
    EXPECT_NE(rich.find("</b><br>OFFICIAL RULES</align>"), std::string::npos);
    EXPECT_NE(rich.find("tickets:\n<indent=2%>• <indent=4%>a level won"), std::string::npos);
}

TEST(SweepstakesClaim, TheDeadlineIsWrittenInTheOffsetTheBackendGaveIt) {
    ClaimInstructionsMessage claim;
    // The hour is printed as it stands in the string, not moved to the machine's own zone: 16:00
    // becomes 04:00 PM, and 00:30 below becomes 12:30 AM. Both the -07:00 and the -08:00 offset
    // read as Pacific Time.
    claim.expirationTime = "2026-03-09T16:00:00-07:00";
    EXPECT_EQ(FormattedExpirationTime(claim), "March 09, 2026, 04:00 PM Pacific Time");
    claim.expirationTime = "2026-12-01T00:30:00-08:00";
    EXPECT_EQ(FormattedExpirationTime(claim), "December 01, 2026, 12:30 AM Pacific Time");
}

TEST(SweepstakesClaim, TheHeaderFollowsTheClaimAndWhatThePlayerTypedShowsLiterally) {
    const auto text = [](int64_t secondsLeft, std::string email, bool replied) {
        ClaimInstructionsMessage claim;
        claim.claimText = "<b>{{HEADER}}</b> {{EXPIRATION_TIME}} id {{SUPPORT_ID}} <color=red>late</color>";
        claim.expirationTime = "2026-03-09T16:00:00-07:00";
        claim.submittedEmailAddress = std::move(email);
        claim.emailReplySent = replied;
        // The same instant as expirationTime above, 23:00 UTC on March 9, 2026, in Unix seconds;
        // the two must be changed together. Subtracting secondsLeft gives the current time that
        // the claim is built for.
        const int64_t deadline = 1773097200;
        return BuildClaimText(claim, "AB<1>", Color{1, 0, 0.5f, 1}, deadline - secondsLeft);
    };
    // Nothing submitted and three days left gives the plain deadline header, while 20 hours left
    // gives the more urgent one. A reply already sent decides the header even with an empty
    // address.
    EXPECT_NE(text(3 * 86400, "", false).find("<b>PRIZE CLAIM DEADLINE</b> March 09"), std::string::npos);
    EXPECT_NE(text(20 * 3600, "", false).find("SWEEPSTAKES PRIZE UNCLAIMED:<br>"), std::string::npos);
    EXPECT_NE(text(3 * 86400, "", true).find("CLAIM INSTRUCTIONS SENT VIA EMAIL"), std::string::npos);
    const std::string submitted = text(3 * 86400, "<b>me</b>@x.com", false);
    EXPECT_NE(submitted.find("CLAIM SUBMITTED"), std::string::npos);
    // The expected text goes through RichText::Literal as well, so the test holds whatever form
    // the escaping takes.
    EXPECT_NE(submitted.find("Response will be sent to " + RichText::Literal("<b>me</b>@x.com")), std::string::npos);
    EXPECT_NE(submitted.find("id " + RichText::Literal("AB<1>")), std::string::npos);
    // The template's red gives way to the colour passed in: 1, 0 and 0.5 become FF, 00 and 80, as
    // 0.5 * 255 rounds to 128.
    EXPECT_NE(submitted.find("<#FF0080>late</color>"), std::string::npos);
}

// The form and the backend share this check, so an address that the form lets through is one the backend takes.
TEST(SweepstakesClaim, AnAddressThatTheFormSendsIsOneThatMailCarries) {
    // "@example.com" is 12 characters, so this address is exactly kMaxClaimEmailLength long and
    // one more letter must be refused.
    const std::string longest = std::string(kMaxClaimEmailLength - 12, 'a') + "@example.com";
    // A dot counts only in the domain, so "me.name@example" fails. Whitespace is refused and not
    // trimmed, even a line break at the end, and so is the form with a name and angle brackets. A
    // quoted name may hold an @ of its own.
    const std::pair<std::string, bool> cases[] = {
        {"me@example.com", true},
        {"first.last+sweeps@mail.example.co.uk", true},
        {"o'brien_2@sub-domain.example", true},
        {"\"a@b\"@example.com", true},
        {"z\u00f6e@b\u00fccher.example", true},
        {longest, true},
        {longest + "m", false},
        {"", false},
        {"me@example", false},
        {"me.name@example", false},
        {"me.example.com", false},
        {"@example.com", false},
        {"me@", false},
        {"me @example.com", false},
        {"me@exa\tmple.com", false},
        {"me@example.com\n", false},
        {"<me@example.com>", false},
        {"me>@example.com", false},
        {"Ann <ann@example.com>", false},
    };
    for (const auto& [email, valid] : cases) {
        EXPECT_EQ(IsValidClaimEmail(email), valid) << email;
    }
}

} // namespace
} // namespace velmora::test
