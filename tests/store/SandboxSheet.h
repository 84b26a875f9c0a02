#pragma once

#include "driver/Driver.h"
#include "engine/app/Application.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"

namespace velmora::test {

inline constexpr char kSandboxBuy[] = "SandboxPurchaseSheet/Buy";

/// Whether the sandbox store holds an order that it has not consumed.
inline bool SandboxHoldsAnOrder() {
    return Files::ReadText(Application::DataPath() / "sandbox_purchases.json").value_or("").find("orderId") !=
           std::string::npos;
}

/// Presses Buy on the open purchase sheet and steps only until the store has taken the money, so that the game has
/// not yet heard of the purchase.
inline void PressBuyUntilTheStoreTakesTheMoney(Driver& driver) {
    driver.WaitFor(kSandboxBuy);
    driver.Step(30);
    const Vec2 buy = Driver::ScreenCentre(*driver.WaitFor(kSandboxBuy));
    Input::InjectPointerDown(buy);
    driver.Step();
    Input::InjectPointerUp(buy);
    driver.WaitUntil(SandboxHoldsAnOrder, "the store to take the money");
}

} // namespace velmora::test
