/*
 * Prints the persistent piggy bank as one JSON line, after first writing its gem count or opening
 * its dialog if asked to. The command looks up the running event, then the player's record for it,
 * and changes that record in place, so the printed gems are the new ones.
 */
#include "app/App.h"
#include "driver/Driver.h"
#include "messages/base/Json.h"
#include "messages/piggybank/PiggyBankMessages.h"
#include "piggybank/PiggyBankManager.h"
#include "piggybank/PiggyBankView.h"
#include "store/StoreManagerCombined.h"
#include "store/StoreProduct.h"

namespace velmora {

namespace {

/// "piggy [GEMS|show]": prints the running piggy bank, its gems, its minimum, its capacity and its price; with a
/// number, first puts that many gems in it; with "show", opens its dialog.
void PiggyCommand(Driver& driver, const Driver::Words& words) {
    const Ptr<PiggyBankEventMessage> bank =
        PiggyBankManager::Instance().GetActivePiggyBankEvent(PiggyBankType::Persistent);
    const Ptr<UserPiggyBankMessage> record = bank ? PiggyBankManager::UserPiggyBank(*bank) : nullptr;
    // One check covers both cases, no running bank and no record for it; the command still answers
    // with JSON.
    if (!record) {
        driver.Out() << Json(Json::Object({{"piggyBank", Json()}})).ToString() << '\n';
        return;
    }
    if (!words.empty() && words[0] == "show") {
        PiggyBankView::Present(PiggyBankType::Persistent);
    } else if (!words.empty()) {
        // The number is cut to a whole one and not held to the minimum or capacity: 12.7 stores
        // 12.
        record->gems = static_cast<int>(Driver::Number(words[0]));
    }
    // The store may have no such product; the price is then printed as an empty string.
    const Ptr<StoreProduct> product = App::Store().GetProduct(PiggyBankManager::ProductId(*bank));
    driver.Out() << Json(Json::Object({{"piggyBank", bank->id},
                                       {"counter", record->piggyBankCounter},
                                       {"gems", record->gems},
                                       {"minimum", PiggyBankManager::MinGems(*bank)},
                                       {"capacity", PiggyBankManager::MaxGems(*bank)},
                                       {"product", PiggyBankManager::ProductId(*bank)},
                                       {"price", product ? product->PriceString() : ""}}))
                        .ToString()
                 << '\n';
}

} // namespace

DRIVER_COMMAND("piggy [GEMS]", PiggyCommand);

} // namespace velmora
