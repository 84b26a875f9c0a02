/*
 * Shows short floating messages by choosing a prefab for each kind and passing it to one shared
 * helper, which builds a new controller for every message and presents it on the layer asked for.
 */
#include "app/dialogs/ToastManager.h"

#include "ui/text/floating/FloatingTextViewControllers.h"

namespace velmora {

namespace {

// The defaults describe a plain toast: no icon, no vertical offset, above everything. The info and
// warning toasts rely on all three and differ only in their prefab.
void Present(const std::string& prefabName, const std::string& text, std::optional<std::string> iconPath = {},
             int yOffset = 0, ToastManager::Layer layer = ToastManager::Layer::OverAll) {
    const auto toast =
        New<UISpaceFloatingTextViewController>(prefabName, Vec3(0, yOffset, 0), text, std::move(iconPath));
    if (layer == ToastManager::Layer::UnderDialogs) {
        toast->PresentUnderDialogs();
    } else {
        toast->Present();
    }
}

} // namespace

void ToastManager::PresentInfo(const std::string& text) {
    Present("app/FloatingTextWhite", text);
}

void ToastManager::PresentWarning(const std::string& text) {
    Present("app/FloatingText", text);
}

void ToastManager::PresentIconInfo(const std::string& text, const std::string& iconPath, int yOffset, Layer layer) {
    Present("app/FloatingTextIcon", text, iconPath, yOffset, layer);
}

void ToastManager::PresentNeedIcon(int quantity, const std::string& iconPath) {
    // The number takes the place of the text, so this toast needs no string of its own to
    // translate.
    Present("app/FloatingTextIconNeed", LocalizationManager::Instance().GetStringForNumber(quantity), iconPath);
}

} // namespace velmora
