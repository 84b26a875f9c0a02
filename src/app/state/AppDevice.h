#pragma once

#include "config/game/ConfigEnums.h"

namespace velmora {

class EntryJson;

/// The device as the game sees it: its push tokens, how much drawing it can afford, and its analytics row.
class AppDevice {
public:
    /// The tokens live in the saved player. Setting one tells the backend.
    std::string PushToken() const;
    void SetPushToken(const std::string& token);
    std::string MessagingToken() const;
    void SetMessagingToken(const std::string& token);
    /// Any thread may call this.
    void SetPushTokens(const std::string& pushToken, const std::string& messagingToken);

    /// Chosen at the first call.
    EffectQuality GetEffectQuality() const;
    static void InitEffectQuality();
    /// `graphicsMemory` is in megabytes.
    static EffectQuality EffectQualityForAndroidDevice(std::string_view gpu, int graphicsMemory);

    Ptr<EntryJson> GetEntry(const std::string& userID) const;
};

} // namespace velmora
