#pragma once

#include "core/themes/Theme.h"
#include "engine/core/NamedEnum.h"

#include <string>

namespace velmora {

class SeasonPassEventInfoMessage;

/// A season's look as its theme names it: its displayed name, the bundle of its art and the atlas inside it.
namespace SeasonPassTheme {

/// The localised texts of the theme, under "SEASON_PASS:THEME_INFO:{themeId}:name" and ":themedAssetKey".
std::string Name(const SeasonPassEventInfoMessage& info);
std::string ThemedAssetKey(const SeasonPassEventInfoMessage& info);
/// The theme bundle of the key at the content's version for it, 1 when it has none.
std::string GetUIBundleName(const std::string& themedAssetKey);
std::string GetUIBundleName(const std::string& themedAssetKey, int assetBundleVersion);
std::string UIBundleName(const SeasonPassEventInfoMessage& info);
std::string ThemedAtlasFileName(const SeasonPassEventInfoMessage& info);
std::string GetAssetName(const SeasonPassEventInfoMessage& info, const std::string& assetNameFormat);
std::string GetAssetResourcesFilePath(const SeasonPassEventInfoMessage& info, const std::string& assetName);
std::string GetAtlasResourcesFilePath(const std::string& atlasName);

} // namespace SeasonPassTheme

NAMED_ENUM(SeasonPassThemeType, FreeRewards, PremiumRewards, DeluxeRewards, PremiumSeason, DeluxeSeason);

/// The looks that set the free, premium and deluxe tracks and seasons apart, shipped with the game.
class SeasonPassThemes : public DataAsset {
    DESCRIBED(SeasonPassThemes, DataAsset)

public:
    using ThemeType = SeasonPassThemeType;
    static constexpr char kAssetPath[] = "events/seasonpass/SeasonPassThemes";

    /// None for a type that the asset lacks, and when the asset itself is missing.
    static Ptr<Theme> GetTheme(ThemeType themeType);

private:
    std::vector<ThemeType> _keys;
    std::vector<Ptr<Theme>> _values;
    OrderedMap<ThemeType, Ptr<Theme>> _dictionary;
};

} // namespace velmora
