#include "driver/Gallery.h"
#include "support/TestEngine.h"

namespace velmora::test {

namespace {

struct Setting {
    std::string name;
    DeviceShape device;
    std::string locale;
};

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
        Restart(options);
        Driver driver;
        for (const std::string& flaw : Gallery::Inspect(driver, path)) {
            ADD_FAILURE() << path << ": " << flaw;
        }
        for (const std::string& exception : TakeExceptions()) {
            ADD_FAILURE() << path << ": " << exception;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, EveryTemplate,
                         testing::Values(Setting{"Phone", DeviceShape::Phone, "en_US"},
                                         Setting{"Tablet", DeviceShape::Tablet, "en_US"},
                                         Setting{"German", DeviceShape::Phone, "de_DE"},
                                         Setting{"Japanese", DeviceShape::Phone, "ja_JP"},
                                         Setting{"Chinese", DeviceShape::Phone, "zh_CN"}),
                         testing::PrintToStringParamName());

} // namespace

} // namespace velmora::test
