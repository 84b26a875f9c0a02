/*
 * Loads a sprite into the Image beside it, trying the override name first and then the path found
 * under the localization key.
 */
#include "ui/text/LocalizableImage.h"

#include "app/localization/LocalizationManager.h"
#include "engine/canvas/Image.h"
#include "ui/images/ImageExtensions.h"

namespace velmora {

void LocalizableImage::OverrideImageName(const std::string& name) {
    _overridenImageName = name;
    Refresh();
}

void LocalizableImage::Refresh() {
    const Ref<Image> image = GetComponent<Image>();
    if (!image)
        return;
    // An empty override goes straight to the key, so OverrideImageName with an empty string
    // returns to the localized sprite.
    if (!_overridenImageName.empty()) {
        LoadSprite(image, _overridenImageName);
        if (image->GetSprite())
            return;
        Log::Info("Image {0} not found", _overridenImageName);
    }
    if (const std::string path = Localize(LocalizationKey); !path.empty())
        LoadSprite(image, path);
}

DESCRIBE(LocalizableImage) {
    FIELD(LocalizationKey);
    FIELD(_overridenImageName);
}

} // namespace velmora
