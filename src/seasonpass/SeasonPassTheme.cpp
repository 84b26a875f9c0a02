/*
 * Turns a season's theme into the names of its art and loads the looks of the reward tracks. The
 * theme id leads to a localised asset key, and that key is formatted into bundle, atlas, asset and
 * folder names. The track looks come from one asset that is loaded on demand and cached in a
 * global shared by later calls.
 */
#include "seasonpass/SeasonPassTheme.h"

#include "app/App.h"
#include "app/content/AppContext.h"
#include "app/localization/LocalizationManager.h"
#include "config/game/AppConfig.h"
#include "engine/assets/Assets.h"
#include "engine/core/Global.h"
#include "messages/seasonpass/SeasonPassMessages.h"
#include "seasonpass/SeasonPassGates.h"

namespace velmora {

namespace SeasonPassTheme {

namespace {

constexpr const char* kSeasonPassAssetBundleGameIdentifier = "vlm";

std::string ThemeInfo(const SeasonPassEventInfoMessage& info, const char* key) {
    return Localize(Format(SeasonPassEventInfoMessage::kThemeInfoAppStringKeyFormat, info.themeId, key));
}

} // namespace

std::string Name(const SeasonPassEventInfoMessage& info) {
    return ThemeInfo(info, SeasonPassEventInfoMessage::kNameThemeInfoKey);
}

// The key is itself read through localisation, so its entry must be the same in each language; a
// translated key would lead to other file names.
std::string ThemedAssetKey(const SeasonPassEventInfoMessage& info) {
    return ThemeInfo(info, SeasonPassEventInfoMessage::kAssetThemeInfoKey);
}

std::string GetUIBundleName(const std::string& themedAssetKey) {
    const Ptr<AppContext> context = App::Context();
    int version = 0;
    if (context) {
        const auto found = context->seasonPassThemedAssetBundleVersions.find(themedAssetKey);
        // A missing context, a missing entry and a stored 0 all end up as 0, which the call below
        // raises to 1; a stored 3 stays 3.
        version = found != context->seasonPassThemedAssetBundleVersions.end() ? found->second : 0;
    }
    return GetUIBundleName(themedAssetKey, std::max(version, 1));
}

std::string GetUIBundleName(const std::string& themedAssetKey, int assetBundleVersion) {
    return Format(SeasonPassEventInfoMessage::kAssetBundleNameFormat, themedAssetKey,
                  kSeasonPassAssetBundleGameIdentifier, assetBundleVersion, AppConfig::AssetBundleSuffix);
}

std::string UIBundleName(const SeasonPassEventInfoMessage& info) {
    return GetUIBundleName(ThemedAssetKey(info));
}

std::string ThemedAtlasFileName(const SeasonPassEventInfoMessage& info) {
    return SeasonPassEventInfoMessage::GetThemedAtlasFileName(ThemedAssetKey(info), false);
}

std::string GetAssetName(const SeasonPassEventInfoMessage& info, const std::string& assetNameFormat) {
    return Format(assetNameFormat, ThemedAssetKey(info));
}

std::string GetAssetResourcesFilePath(const SeasonPassEventInfoMessage& info, const std::string& assetName) {
    // Nothing puts a separator between folder and asset, so the folder format has to end with its
    // own.
    return Format(SeasonPassEventInfoMessage::kAssetResourcesFolderPathFormat, ThemedAssetKey(info)) + assetName;
}

std::string GetAtlasResourcesFilePath(const std::string& atlasName) {
    return SeasonPassEventInfoMessage::kResourcesFolderPath + atlasName;
}

} // namespace SeasonPassTheme

namespace {

Global<Ptr<SeasonPassThemes>> loadedThemes;

} // namespace

Ptr<Theme> SeasonPassThemes::GetTheme(ThemeType themeType) {
    if (!SeasonPassGates::IsDeluxeSeasonPass()) {
        return nullptr;
    }
    Ptr<SeasonPassThemes>& themes = *loadedThemes;
    // A failed load leaves the global empty, so the next call tries again; a successful one fills
    // the dictionary once.
    if (!themes && (themes = Assets::Load<SeasonPassThemes>(kAssetPath))) {
        // Keys and values are paired by position up to the shorter list: with 5 keys and 4 values
        // the fifth type is not found. A repeated key keeps its last value.
        for (size_t i = 0; i < std::min(themes->_keys.size(), themes->_values.size()); ++i) {
            themes->_dictionary[themes->_keys[i]] = themes->_values[i];
        }
    }
    if (!themes) {
        return nullptr;
    }
    const auto found = themes->_dictionary.find(themeType);
    return found != themes->_dictionary.end() ? found->second : nullptr;
}

DESCRIBE(SeasonPassThemes) {
    FIELD(_keys);
    FIELD(_values);
}

} // namespace velmora
