#pragma once

#include "app/localization/LocalizationManager.h"

/// Short messages that float over the middle of the screen. They do not queue.
namespace velmora::ToastManager {

/// Over everything, or under the dialogs: a toast about the screen behind them (coins picked up in a room) would
/// otherwise cover a dialog that opened meanwhile.
enum class Layer { OverAll, UnderDialogs };

void PresentInfo(const std::string& text);
void PresentWarning(const std::string& text);
void PresentIconInfo(const std::string& text, const std::string& iconPath, int yOffset, Layer layer = Layer::OverAll);
/// Says how much of something the player lacks.
void PresentNeedIcon(int quantity, const std::string& iconPath);

template <class... Args>
void PresentLocalizedInfo(std::string_view key, const Args&... args) {
    PresentInfo(Localize(key, args...));
}

template <class... Args>
void PresentLocalizedWarning(std::string_view key, const Args&... args) {
    PresentWarning(Localize(key, args...));
}

} // namespace velmora::ToastManager
