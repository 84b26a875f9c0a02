#include "backend/features/UserConfig.h"

#include "backend/ContentFiles.h"
#include "engine/core/Log.h"
#include "messages/app/UserConfigMessage.h"
#include "messages/base/Json.h"

namespace velmora::backend {
namespace {

constexpr std::string_view kDefaultConfig = R"({
    "chainRewardsEnabledMode": 1,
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
    ApplyOverrides(config, call.content.UserConfigOverrides());
    return config.To<Ptr<UserConfigMessage>>();
}

} // namespace velmora::backend
