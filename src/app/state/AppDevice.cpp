/*
 * Keeps the device's push tokens in the player's state, picks an effect quality for its GPU, and
 * builds its analytics row. The quality is worked out on the first request and then held in a
 * global shared by all AppDevice objects, so the class itself has no state. A preference overrides
 * the choice; otherwise the GPU's name and the memory are matched against a table of rules.
 */
#include "app/state/AppDevice.h"

#include "app/App.h"
#include "app/backend/Tracker.h"
#include "config/game/AppConfig.h"
#include "config/player/AppUser.h"
#include "core/threading/GameThreadRunner.h"
#include "engine/app/Preferences.h"
#include "engine/core/Strings.h"
#include "engine/graphics/Graphics.h"
#include "messages/backend/EntryJson.h"
#include "messages/user/UserStateMessage.h"
#include "services/device/DeviceUtils.h"
#include "services/telemetry/Breadcrumbs.h"
#include "services/telemetry/TelemetrySpan.h"
#include <charconv>

namespace velmora {

namespace {

constexpr std::string_view kQualityPreference = "Debug.EffectQuality";

/// The chips whose name is the prefix and then a model number in this range.
struct QualityRule {
    // Compared with the lower-cased GPU name, so a prefix must be written in lower case or it will
    // never match.
    std::string_view prefix;
    int firstModel;
    int lastModel;
    /// With less memory than this, in megabytes, the quality is one step lower.
    int memoryNeeded;
    EffectQuality quality;
};

// The trailing space belongs to the prefix: the model number is read from the very next character,
// and a space there would make it unreadable.
constexpr std::string_view kAdreno = "adreno (tm) ";
constexpr std::string_view kMaliG = "mali-g";
constexpr int kNewest = std::numeric_limits<int>::max();

/// The first that fits holds. A model that cannot be read counts as 0.
constexpr QualityRule kQualityRules[] = {
    {kAdreno, 640, kNewest, 0, EffectQuality::Ultra},
    {kAdreno, 630, 630, 2048, EffectQuality::High},
    {kAdreno, 601, 639, 2048, EffectQuality::Medium},
    {kAdreno, 540, 540, 2048, EffectQuality::Medium},
    {kAdreno, 530, 530, 2048, EffectQuality::Medium},
    {kMaliG, 76, kNewest, 0, EffectQuality::Ultra},
    {kMaliG, 72, 75, 512, EffectQuality::High},
    {kMaliG, 71, 71, 256, EffectQuality::Medium},
    {"mali-t880", 0, kNewest, 0, EffectQuality::Medium},
    {"nvidia tegra x", 0, kNewest, 1024, EffectQuality::Ultra},
    {"nvidia tegra k", 0, kNewest, 512, EffectQuality::High},
};

// What the device row says of a handheld device that draws with OpenGL ES 3.
constexpr int kHandheldDeviceType = 1;
constexpr int kOpenGLES3ApiType = 1;
constexpr int kShaderLevel = 30;
constexpr int kFullNonPowerOfTwoSupport = 2;

// Undefined means not chosen yet, and the first request then starts the choice.
Global<EffectQuality> chosenQuality;

/// OpenGL ES does not tell; a handheld's GPU shares the system's memory.
int GraphicsMemory() {
    return DeviceUtils::Instance().TotalSystemMemory();
}

const char* Flag(bool value) {
    return value ? "1" : "0";
}

} // namespace

// Empty while there is no player, whereas the setters need one to be loaded.
std::string AppDevice::PushToken() const {
    return App::User().User() ? App::User().User()->deviceToken : std::string();
}

void AppDevice::SetPushToken(const std::string& token) {
    App::User().User()->deviceToken = token;
    Tracker::Instance().UpdateDevicePushTokens();
}

std::string AppDevice::MessagingToken() const {
    return App::User().User() ? App::User().User()->messagingToken : std::string();
}

void AppDevice::SetMessagingToken(const std::string& token) {
    App::User().User()->messagingToken = token;
    Tracker::Instance().UpdateDevicePushTokens();
}

void AppDevice::SetPushTokens(const std::string& pushToken, const std::string& messagingToken) {
    // The tokens are captured by value, since the task can run after the caller's strings are
    // gone. Both are stored before the single update, so the backend never hears of a new token
    // paired with an old one. Empty tokens are stored and reported too, but leave no event on the
    // span.
    GameThreadRunner::RunOnGameThread([pushToken, messagingToken] {
        const Ptr<UserStateMessage> user = App::User().User();
        user->deviceToken = pushToken;
        user->messagingToken = messagingToken;
        Tracker::Instance().UpdateDevicePushTokens();
        if (!pushToken.empty() || !messagingToken.empty()) {
            TelemetrySpan::AddSpanEvent(TelemetrySpan::kFTUE, "SetPushTokens");
        }
    });
}

EffectQuality AppDevice::GetEffectQuality() const {
    if (*chosenQuality == EffectQuality::Undefined) {
        InitEffectQuality();
        Log::Info("Setting effect quality: {0}", *chosenQuality);
    }
    return *chosenQuality;
}

void AppDevice::InitEffectQuality() {
    *chosenQuality = EffectQuality(Preferences::GetInt(kQualityPreference, int(AppConfig::DEBUG_EFFECT_QUALITY())));
    // A preference, or its default from the configuration, wins over the GPU rules whenever it is
    // not Undefined. A quality found by the rules is not written back to the preferences, so it is
    // worked out again in the next run.
    if (*chosenQuality != EffectQuality::Undefined) {
        Log::Info("Using the preference {0}: {1}", kQualityPreference, *chosenQuality);
        return;
    }
    *chosenQuality = EffectQualityForAndroidDevice(Graphics::DeviceName(), GraphicsMemory());
    Breadcrumbs::AddMetadata("User", "Effect Quality", *chosenQuality);
}

// "Adreno (TM) 630" passes over the first rule, as 630 is below 640, and meets the second: High
// with 3000 MB, one step lower with 1500 MB. That rule must stay ahead of the one for 601 to 639,
// which also covers 630. An Adreno 541 matches the prefix but lies in no range, and ends as Low.
EffectQuality AppDevice::EffectQualityForAndroidDevice(std::string_view gpu, int graphicsMemory) {
    Log::Info(gpu);
    const std::string name = ToLower(gpu);
    for (const QualityRule& rule : kQualityRules) {
        if (!name.starts_with(rule.prefix)) {
            continue;
        }
        int model = 0;
        // Reading stops at the first character that is not a digit, so "mali-g72 mp3" gives 72.
        // With no digits the model stays 0, which is how "mali-t880", whose number is part of the
        // prefix, meets its range from 0.
        std::from_chars(name.data() + rule.prefix.size(), name.data() + name.size(), model);
        if (model >= rule.firstModel && model <= rule.lastModel) {
            return graphicsMemory >= rule.memoryNeeded ? rule.quality : EffectQuality(int(rule.quality) - 1);
        }
    }
    return EffectQuality::Low;
}

// The slots are positional, so a value must keep its number; v3, v8 and v9 are left unset. The
// same memory figure appears in v6 and v16, because the GPU shares the system's memory. Asking for
// the quality here may be what first chooses it.
Ptr<EntryJson> AppDevice::GetEntry(const std::string& userID) const {
    DeviceUtils& device = DeviceUtils::Instance();
    const auto entry = New<EntryJson>();
    entry->k1 = "device";
    entry->k2 = userID;
    entry->v1 = device.HWModel();
    entry->v2 = Flag(device.IsiOSAppOnMac());
    entry->v4 = Concat(kHandheldDeviceType);
    entry->v5 = device.Model();
    entry->v6 = Concat(device.TotalSystemMemory());
    entry->v7 = Concat(DeviceUtils::IsTabletAspectRatio());
    entry->v10 = Concat(int(GetEffectQuality()));
    entry->v11 = Graphics::DeviceName();
    entry->v12 = Concat(kOpenGLES3ApiType);
    entry->v13 = Graphics::DeviceVersion();
    entry->v14 = Graphics::DeviceVendor();
    entry->v15 = Concat(kShaderLevel);
    entry->v16 = Concat(GraphicsMemory());
    entry->v17 = Flag(false); // A reversed depth buffer.
    entry->v18 = Flag(false); // Texture coordinates from the top.
    entry->v19 = Concat(kFullNonPowerOfTwoSupport);
    entry->v20 = Flag(true); // Raw shadow-depth sampling.
    entry->v21 = Flag(true); // Instancing.
    entry->v22 = Flag(device.SupportsHaptics());
    entry->v23 = Flag(device.SupportsHapticsAmplitudeControl());
    return entry;
}

} // namespace velmora
