#pragma once

#include "engine/core/Files.h"
#include "messages/app/AppStateMessage.h"
#include "platform/PlatformFaults.h"
#include "platform/PlatformLog.h"
#include "services/Hooks.h"
#include "support/SaveAccess.h"
#include "support/TestEngine.h"

namespace velmora::test {

/// All that the platform's stand-ins have recorded.
inline std::string PlatformLogText() {
    return Files::ReadText(PlatformLog::FilePath()).value_or("");
}

/// Plays the layers above the services: it holds a saved state and collects the analytics events.
class ServiceFixture : public testing::Test {
protected:
    /// The category, followed by the values.
    using Event = std::vector<std::string>;

    void SetUp() override {
        state->user = NewSave();
        InstallHooks();
    }

    /// Starts the engine again, with these settings, around the same saved state.
    void RestartWith(std::map<std::string, std::string> settings, std::string locale = "en_US") {
        LaunchOptions options = DefaultOptions();
        options.settings = std::move(settings);
        options.locale = std::move(locale);
        Restart(options);
        InstallHooks();
    }

    Ptr<AppStateMessage> state = New<AppStateMessage>();
    std::vector<Event> events;

private:
    void InstallHooks() {
        Hooks().state = [state = state] { return state.Get(); };
        Hooks().addClientEvent = [this](const std::string& category, Event values) {
            values.insert(values.begin(), category);
            events.push_back(std::move(values));
        };
    }
};

} // namespace velmora::test
