/*
 * Combines the device's locale, the game's language and, for Britain, the local time zone into
 * yes-or-no tests of where a player is.
 */
#include "config/experiments/ExperimentUtil.h"

#include "app/localization/LocalizationManager.h"
#include "engine/core/Strings.h"
#include "services/device/DeviceUtils.h"
#include "services/time/TimeUtils.h"

namespace velmora {

// The underscore ties the match to the region: "_BR" is found in "pt_BR" but not in "br_FR".
bool ExperimentUtil::IsCountryCode(std::string_view code) {
    return ContainsText(DeviceUtils::Instance().LocaleCode(), Concat("_", code));
}

bool ExperimentUtil::IsEN() {
    return LocalizationManager::Instance().IsEnglish();
}

bool ExperimentUtil::IsCA() {
    return IsEN() && IsCountryCode("CA");
}

bool ExperimentUtil::IsUS() {
    return IsEN() && IsCountryCode("US");
}

bool ExperimentUtil::IsAU() {
    return IsEN() && IsCountryCode("AU");
}

bool ExperimentUtil::IsNZ() {
    return IsEN() && IsCountryCode("NZ");
}

// An offset of 0 is British winter time and one hour is summer time; a British locale at two hours
// fails.
bool ExperimentUtil::IsGB() {
    const int offset = TimeUtils::LocalTimeZoneOffset();
    return IsEN() && IsCountryCode("GB") && offset >= 0 && offset <= TimeUtils::Hour;
}

bool ExperimentUtil::IsBR() {
    return IsCountryCode("BR");
}

} // namespace velmora
