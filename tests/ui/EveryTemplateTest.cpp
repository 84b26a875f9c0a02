/*
 * Shows the interface templates one after another and reports each flaw or exception with the
 * template's path. The first suite repeats this for several devices and languages. A separate test
 * holds the settings dialog to stricter terms, with no label shrunk in ten languages on both phone
 * and tablet.
 */
#include "driver/Gallery.h"
#include "engine/text/Text.h"
#include "support/TestEngine.h"

namespace velmora::test {

namespace {

struct Setting {
    std::string name;
    DeviceShape device;
    std::string locale;
};

// GoogleTest finds this by its name and uses the result as the test's suffix, so names must be
// unique and free of spaces, as in "TraditionalChinese".
void PrintTo(const Setting& setting, std::ostream* out) {
    *out << setting.name;
}

class EveryTemplate : public testing::TestWithParam<Setting> {};

TEST_P(EveryTemplate, ShowsWithoutAFlaw) {
    LaunchOptions options = DefaultOptions();
    options.device = GetParam().device;
    options.locale = GetParam().locale;
    const std::vector<std::string> paths = Gallery::Templates();
    ASSERT_FALSE(paths.empty());
    for (const std::string& path : paths) {
        // Each template gets a fresh game, so objects or exceptions left by one are not blamed on
        // the next. The driver is made after the restart for the new game.
        Restart(options);
        Driver driver;
        for (const std::string& flaw : Gallery::Inspect(driver, path)) {
            // Records the failure and goes on, so one run lists the flaws of all the templates.
            ADD_FAILURE() << path << ": " << flaw;
        }
        for (const std::string& exception : TakeExceptions()) {
            ADD_FAILURE() << path << ": " << exception;
        }
    }
}

// Its buttons' names are long in some languages; squeezed to fit, they would be smaller than the rest of the dialog.
TEST(Settings, KeepEveryNameAtItsSizeInEveryLanguage) {
    LaunchOptions options = DefaultOptions();
    for (const char* locale :
         {"en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "ja_JP", "ko_KR", "pt_BR", "zh_CN", "zh_TW"}) {
        for (const DeviceShape device : {DeviceShape::Phone, DeviceShape::Tablet}) {
            options.locale = locale;
            options.device = device;
            Restart(options);
            Driver driver;
            const Ref<GameObject> shown = driver.Show("app/Dialogs/SettingsDialog");
            driver.Advance(1);
            for (const Ref<Text>& label : shown->GetComponentsInChildren<Text>()) {
                // The laid-out size falls below the size asked for when a text is shrunk to fit.
                EXPECT_EQ(label->GetLayout().FontSize(), label->FontSize())
                    << locale << ": \"" << label->GetText() << "\" is squeezed";
            }
            EXPECT_TRUE(Gallery::Flaws(*shown).empty()) << locale;
        }
    }
}

// The empty prefix gives names such as EveryTemplate.ShowsWithoutAFlaw/German.
INSTANTIATE_TEST_SUITE_P(
    , EveryTemplate,
    testing::Values(Setting{"Phone", DeviceShape::Phone, "en_US"}, Setting{"Tablet", DeviceShape::Tablet, "en_US"},
                    Setting{"German", DeviceShape::Phone, "de_DE"}, Setting{"Spanish", DeviceShape::Phone, "es_ES"},
                    Setting{"French", DeviceShape::Phone, "fr_FR"}, Setting{"Italian", DeviceShape::Phone, "it_IT"},
                    Setting{"Japanese", DeviceShape::Phone, "ja_JP"}, Setting{"Korean", DeviceShape::Phone, "ko_KR"},
                    Setting{"Portuguese", DeviceShape::Phone, "pt_BR"}, Setting{"Chinese", DeviceShape::Phone, "zh_CN"},
                    Setting{"TraditionalChinese", DeviceShape::Phone, "zh_TW"}),
    testing::PrintToStringParamName());

} // namespace

} // namespace velmora::test
