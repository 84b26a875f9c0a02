/*
 * Questions DeviceUtils and DeviceNotifications on a simulated platform and checks their results,
 * the tracked events and the platform's log. Launch extras, a locale and fault switches set up the
 * situations, and a restart makes the services take them up afresh. The device id and the
 * permission count are followed across restarts, and callbacks are expected a frame after the
 * call.
 */
#include "engine/app/Application.h"
#include "engine/app/Preferences.h"
#include "engine/core/Time.h"
#include "messages/app/DeviceStateMessages.h"
#include "services/device/DeviceNotifications.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"
#include "support/ServiceFixture.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using DeviceTest = test::ServiceFixture;

DeviceUtils& Device() {
    return DeviceUtils::Instance();
}

TEST_F(DeviceTest, TakesLanguageAndCountryFromTheLocale) {
    // The text splits at the first underscore, and the country keeps its case. Chinese gets a
    // script: hk and MO_#Hant give zh-Hant, SG gives zh-Hans.
    const std::array<const char*, 3> cases[] = {{"en_US", "en", "US"},
                                                {"de", "de", ""},
                                                {"ZH_hk", "zh-Hant", "hk"},
                                                {"zh_MO_#Hant", "zh-Hant", "MO_#Hant"},
                                                {"zh_SG", "zh-Hans", "SG"}};
    for (const auto& [locale, language, country] : cases) {
        RestartWith({}, locale);
        EXPECT_EQ(Device().LanguageCode(), language) << locale;
        EXPECT_EQ(Device().CountryCode(), country) << locale;
    }
}

TEST_F(DeviceTest, ItsIdBelongsToTheDataFolderAndIsAskedForAgainAfterAFailure) {
    const std::string id = Device().Appsid();
    RestartWith({});
    PlatformFaults::Set(PlatformFault::DeviceIdentifiers);
    // The failure is answered with an empty id that must not be kept, or the next call could not
    // return the real one.
    EXPECT_EQ(Device().Appsid(), "");
    PlatformFaults::Set(PlatformFault::DeviceIdentifiers, false);
    EXPECT_EQ(Device().Appsid(), id);

    LaunchOptions elsewhere = test::DefaultOptions();
    elsewhere.dataFolder /= "other";
    test::Restart(elsewhere);
    EXPECT_NE(Device().Appsid(), id);
}

TEST_F(DeviceTest, AnswersFailuresWithFallbacksAndCachesTheThermalState) {
    EXPECT_GT(std::stoll(Device().GetDiskInfo().at("totalSpace")), 0);
    EXPECT_EQ(Device().GetCachedThermalState(), 0);
    PlatformFaults::Set(PlatformFault::DeviceStatus);
    EXPECT_EQ(Device().GetDiskInfo().at("freeSpace"), "0");
    test::StepFrames(15);
    // After 15 frames the cached state still hides the fault; the 16th brings the new reading, -1
    // for failure.
    EXPECT_EQ(Device().GetCachedThermalState(), 0);
    test::StepFrames();
    EXPECT_EQ(Device().GetCachedThermalState(), -1);
}

TEST_F(DeviceTest, OpensOnlyWebAddresses) {
    for (const char* url : {"file:///etc/passwd", "--help", "javascript:alert(1)", "https://example.com/a?token=1"}) {
        Device().OpenURL(url);
    }
    // The pattern has to match the whole log, so a single line shows that the other three were not
    // opened. The query is left out of the logged address.
    EXPECT_THAT(test::PlatformLogText(), testing::MatchesRegex("[-0-9: ]+.link. https://example.com/a\n"));
}

TEST_F(DeviceTest, ConsentCallbacksRunOnceAndLater) {
    int completions = 0;
    Device().RequestUserConsentIfNeeded(nullptr, [&] { ++completions; });
    // The completion does not run inside the call but with the next frame, and the second request
    // must not run it again.
    EXPECT_EQ(completions, 0);
    test::StepFrames();
    Device().RequestUserConsentIfNeeded(nullptr, nullptr);
    test::StepFrames();
    EXPECT_EQ(completions, 1);
}

TEST_F(DeviceTest, ThePluginsAnswersBecomeEvents) {
    RestartWith({{"in.dovo.velmoraplus.notificationInfo", R"({"id":4,"origin":"applicationPause","remote":true})"},
                 {"installReferrer", "friend"}});
    Hooks().lastSentReferralCode = [] { return "CODE"; };
    bool warned = false;
    DeviceUtils::DidReceiveMemoryWarning() += [&] { warned = true; };

    Device().HandleApplicationPause(false);
    Device().GetInstallReferrer();
    Device().OpenShareSheet("Join me", "Use CODE", "", "");
    Application::OnLowMemory().Invoke();
    test::StepFrames();

    // The events follow the order of the calls: resuming reports the notification from the launch
    // extras, then comes the referrer, then the share, whose text ends up in the clipboard.
    EXPECT_THAT(events, ElementsAre(Event{"notificationResponseReceived", "", "4", "applicationPause", "1", "0"},
                                    Event{"InstallReferrer", "friend"},
                                    Event{"sendReferralCodeChannel", "", "CODE", "clipboard", "1"}));
    EXPECT_EQ(Device().GetStringFromClipboard(), "Use CODE");
    EXPECT_TRUE(warned);
}

TEST_F(DeviceTest, NotificationsTakeSlotsInTurnAndAFailedOneTakesNone) {
    DeviceNotifications& notifications = DeviceNotifications::Instance();
    for (const bool failing : {false, true, false}) {
        PlatformFaults::Set(PlatformFault::Notifications, failing);
        notifications.ScheduleNotification(60, "Lives are full", "", 1, "", "", 3, "applicationPause");
    }
    notifications.CancelAllLocalNotifications(false);
    // The two that succeed take slots 0 and 1. If the failed one had used up a slot, the last
    // would be 2.
    EXPECT_THAT(test::PlatformLogText(), HasSubstr("slot 1 in 60 s: Velmora: Lives are full"));
    EXPECT_THAT(test::PlatformLogText(), testing::EndsWith("slot 1 cancelled\n"));
    EXPECT_EQ(Preferences::GetInt("androidNotificationCount", -1), 0);
}

TEST_F(DeviceTest, PermissionIsAskedTwiceAtMostAWeekApart) {
    const int64_t start = Clock::UnixSeconds();
    // The state lives through the restarts, so the counts add up: level 32 asks no question, 33
    // asks at once, not a second before the week is over, again when it is, and not a third time
    // after a year.
    const std::tuple<const char*, int, int> runs[] = {{"32", 0, 0},
                                                      {"33", 0, 1},
                                                      {"33", TimeUtils::Week - 1, 1},
                                                      {"33", TimeUtils::Week, 2},
                                                      {"33", TimeUtils::Year, 2}};
    for (const auto& [apiLevel, secondsLater, timesAsked] : runs) {
        RestartWith({{"apiLevel", apiLevel}, {"notificationsAllowed", "0"}});
        Clock::Simulate(start + secondsLater);
        DeviceNotifications::Instance().RegisterForRemoteNotification();
        const auto& asked = state->androidNotificationPermission;
        EXPECT_EQ(asked ? asked->shownCount : 0, timesAsked) << secondsLater;
    }

    std::string token;
    Hooks().setPushTokens = [&](const std::string& pushToken, const std::string&) { token = pushToken; };
    // The token arrives with a later frame, so a hook set after registering still receives it,
    // even with notifications not allowed.
    test::StepFrames();
    EXPECT_NE(token, "");
}

} // namespace
} // namespace velmora
