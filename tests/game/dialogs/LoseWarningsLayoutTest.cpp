#include "config/player/PlayerSettings.h"
#include "core/extensions/GameObjectExtensions.h"
#include "driver/Gallery.h"
#include "engine/canvas/RectTransform.h"
#include "engine/text/Text.h"
#include "game/dialogs/warnings/CurrencyLoseWarnings.h"
#include "game/dialogs/warnings/MultiWarningUpsellWarningViewUtil.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

namespace velmora::test {
namespace {

using LoseWarningsLayout = GameFixture;

// A long warning beside the amount squeezed the amount to a digit's width, and "25" stood one digit a line.
TEST_F(LoseWarningsLayout, AForfeitedAmountStaysOnOneLineBesideALongWarningAtEachShape) {
    OnEachShape([&](DeviceShape) {
        driver.Show("puzzle/Game");
        const Ref<GameObject> shown =
            driver.Show("features/MultiWarningUpsell/MultiWarningUpsell_Currency_IconView_Static");
        FindRecursively(shown, "Quantity")->GetComponent<Text>()->SetText("25");
        FindRecursively(shown, "Warning")
            ->GetComponent<Text>()
            ->SetText("stars collected in this level, which the race counts towards your place");
        driver.Advance(1);
        EXPECT_EQ(Gallery::Flaws(*shown), std::vector<std::string>());
    });
}

// The streak chest's next reward read "3/10  [rocket]       x3": the amount sat in the middle of a wide box and stood
// away from its picture. Each number is as wide as it reads, so that the amount keeps beside the picture.
TEST_F(LoseWarningsLayout, TheStreakChestsNextRewardStandsBesideItsPicture) {
    OnEachShape([&](DeviceShape) {
        driver.Show("puzzle/Game");
        const Ref<GameObject> shown =
            driver.Show("features/MultiWarningUpsell/MultiWarningUpsell_StreakChest_IconView_Static");
        for (const char* amount : {"x3", "2,000"}) {
            SCOPED_TRACE(amount);
            Text& text = *FindRecursively(FindRecursively(shown, "Next"), "Amount")->GetComponent<Text>();
            text.SetText(amount);
            driver.Advance(1);
            const float box = static_cast<RectTransform*>(text.GetTransform())->GetRect().width;
            EXPECT_LT(box - text.PreferredWidth(), 4) << "the amount's box runs past its text, away from its picture";
            EXPECT_EQ(Gallery::Flaws(*shown), std::vector<std::string>());
        }
    });
}

std::vector<std::string> WarningTexts(const Ref<GameObject>& slot) {
    std::vector<std::string> texts;
    for (const Ref<GameObject>& child : GetAllChildrenRecursive(slot)) {
        if (child->Name() == "Warning" && child->ActiveInHierarchy()) {
            texts.push_back(child->GetComponent<Text>()->GetText());
        }
    }
    return texts;
}

// The line stands beside the amount, so it names one thing for an amount its language says in the singular: "1 coupon
// collected", and in French "0 bon", alone in a slot or beside the others.
TEST_F(LoseWarningsLayout, TheLineBesideAForfeitedAmountTakesTheSingularWhereItsLanguageSaysOne) {
    const ForfeitedCurrency coupons = {.textKey = "MULTI_WARNING_UPSELL:CURRENCY_COUPONS",
                                       .sharedTextKey = "MULTI_WARNING_UPSELL:CURRENCY_COUPONS"};
    const ForfeitedCurrency tickets = {.textKey = "LEVEL_LOSE:SWEEPSTAKES_WARNING",
                                       .sharedTextKey = "MULTI_WARNING_UPSELL:CURRENCY_SWEEPSTAKES_TICKETS"};
    const std::tuple<const char*, int, const ForfeitedCurrency*, const char*, const char*> cases[] = {
        {"en", 1, &coupons, "coupon collected in this level", "coupon collected in this level"},
        {"en", 2, &coupons, "coupons collected in this level", "coupons collected in this level"},
        {"en", 1, &tickets, "sweepstakes ticket you would have won", "sweepstakes ticket"},
        {"de", 1, &coupons, "in diesem Level gesammelter Gutschein", "in diesem Level gesammelter Gutschein"},
        {"fr", 0, &tickets, "ticket de tirage que vous auriez gagné", ""},
        {"fr", 3, &tickets, "tickets de tirage que vous auriez gagnés", "tickets de tirage"},
        {"ja", 1, &coupons, "このレベルで集めたクーポン", "このレベルで集めたクーポン"},
    };
    for (const auto& [language, amount, kind, alone, shared] : cases) {
        SCOPED_TRACE(Concat(language, " ", amount, " ", kind->textKey));
        UserSettings().SetLanguageCode(language);
        ForfeitedCurrency currency = *kind;
        currency.amount = amount;
        const Ref<GameObject> slot = GameObject::Create<RectTransform>("Slot");
        MultiWarningUpsellWarningViewUtil::SetUpCurrencyWarning(slot, currency);
        EXPECT_EQ(WarningTexts(slot), std::vector<std::string>{alone});
        const Ref<GameObject> sharedSlot = GameObject::Create<RectTransform>("SharedSlot");
        MultiWarningUpsellWarningViewUtil::SetUpMultipleCurrencyWarning(sharedSlot, {currency});
        EXPECT_EQ(WarningTexts(sharedSlot), *shared ? std::vector<std::string>{shared} : std::vector<std::string>());
        DestroyImmediate(slot);
        DestroyImmediate(sharedSlot);
    }
}

} // namespace
} // namespace velmora::test
