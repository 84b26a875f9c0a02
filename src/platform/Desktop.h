#pragma once

#include <cstdint>
#include <string>

/// What the desktop can tell of itself, and do.
namespace velmora::Desktop {

/// Such as "en_US": the launch option, else the user's own.
std::string Locale();
std::string SystemVersion();
std::string Model();
int TotalMemoryMegabytes();
int64_t PrivateMemoryKilobytes();
/// All that the process holds in memory, shared libraries included.
int64_t ResidentMemoryKilobytes();
/// The most that the process has held in memory so far, as `ResidentMemoryKilobytes` counts it.
int64_t PeakResidentMemoryKilobytes();
/// Starts the peak again from what the process holds now, so that it measures what comes after; false where the
/// system does not allow it.
bool ResetPeakResidentMemory();

/// A random id, kept in the data folder. The backend knows the installation by it, so it is a secret.
std::string InstallationId();

/// Opens an http or https address in the browser, and throws `PlatformError` for any other. A run on a simulated
/// clock only records it, and the game loses the focus to the browser as it would on a device.
void OpenLink(const std::string& url);
/// Whether `OpenLink` has a browser to give a page to: the desktop's opener of links is installed, as it is not under a
/// bare X server. A run on a simulated clock, which only records links, always has.
bool CanOpenLinks();
/// Opens a new e-mail in the mail program, to one plain address, and throws `PlatformError` for any other address.
/// Subject and body are escaped; a run on a simulated clock only records the address.
void OpenMailLink(const std::string& address, const std::string& subject, const std::string& body);

std::string ClipboardText();
void SetClipboardText(const std::string& text);

} // namespace velmora::Desktop
