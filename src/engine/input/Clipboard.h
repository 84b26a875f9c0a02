#pragma once

#include <string>

/// The desktop's clipboard while there is a window; without one, a clipboard of this run's own.
namespace velmora::Clipboard {

std::string GetText();
void SetText(const std::string& text);

} // namespace velmora::Clipboard
