#include "platform/Desktop.h"

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/net/Url.h"
#include "platform/PlatformFaults.h"
#include "platform/PlatformLog.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <thread>

namespace velmora::Desktop {
namespace {

constexpr size_t kInstallationIdSize = 16;
constexpr int kKilobyte = 1024;
constexpr char kDefaultLocale[] = "en_US";

/// A file that holds more is no id of ours.
constexpr size_t kMaxInstallationFileSize = 4096;

/// Moves what stands in the file's place, such as a folder, out of the way, so that the new id can be written.
void SetAside(const Files::Path& file) {
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, error)) ||
        std::filesystem::is_regular_file(std::filesystem::symlink_status(file, error))) {
        return;
    }
    Files::Path aside = file.string() + ".unreadable";
    for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++number) {
        aside = Concat(file.string(), ".unreadable", number);
    }
    std::filesystem::rename(file, aside, error);
    if (error) {
        Log::Warning("What stands in the place of {0} could not be set aside: {1}", file.string(), error.message());
    } else {
        Log::Warning("What stood in the place of {0} was set aside as {1}", file.string(), aside.string());
    }
}

struct Installation {
    std::string id;

    Installation() {
        const Files::Path file = Application::DataPath() / "installation_id";
        id = Trim(Files::ReadText(file, kMaxInstallationFileSize).value_or(""));
        if (id.size() == kInstallationIdSize * 2) {
            return;
        }
        // Any other content is damaged, and is replaced once: the next start reads the new id.
        SetAside(file);
        id = SecureRandom::NextHex(kInstallationIdSize);
        if (!Files::WriteText(file, id)) {
            Log::Warning("The installation's id could not be stored in {0}", file.string());
        }
    }
};

Global<Installation> installation;
/// The clipboard of a run without a window.
Global<std::string> privateClipboard;

utsname SystemNames() {
    utsname names{};
    uname(&names);
    return names;
}

bool HasWindowSystem() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

void Launch(std::string program, std::string argument) {
    char* const arguments[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        throw PlatformError(program + " could not be started");
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace

std::string Locale() {
    if (!Engine::Options().locale.empty()) {
        return Engine::Options().locale;
    }
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) {
            continue;
        }
        const std::string name(value, std::strcspn(value, ".@"));
        return name == "C" || name == "POSIX" ? kDefaultLocale : name;
    }
    return kDefaultLocale;
}

std::string SystemVersion() {
    return SystemNames().release;
}

std::string Model() {
    const utsname names = SystemNames();
    return Concat(names.sysname, " ", names.machine);
}

int TotalMemoryMegabytes() {
    struct sysinfo info{};
    sysinfo(&info);
    return static_cast<int>(uint64_t{info.totalram} * info.mem_unit / kKilobyte / kKilobyte);
}

int64_t PrivateMemoryKilobytes() {
    int64_t totalPages = 0;
    int64_t residentPages = 0;
    int64_t sharedPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages >> sharedPages;
    return (residentPages - sharedPages) * sysconf(_SC_PAGESIZE) / kKilobyte;
}

int64_t ResidentMemoryKilobytes() {
    int64_t totalPages = 0;
    int64_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE) / kKilobyte;
}

int64_t PeakResidentMemoryKilobytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) {
            return std::atoll(line.c_str() + std::string_view("VmHWM:").size());
        }
    }
    return 0;
}

bool ResetPeakResidentMemory() {
    // "5" resets the peak alone, and leaves the pages' other marks.
    std::ofstream clearRefs("/proc/self/clear_refs");
    clearRefs << "5";
    clearRefs.flush();
    return clearRefs.good();
}

std::string InstallationId() {
    return installation->id;
}

void OpenLink(const std::string& url) {
    if (!(url.starts_with("http://") || url.starts_with("https://")) || !Url::Parse(url)) {
        throw PlatformError("Only web addresses can be opened");
    }
    // A checkout page's query may hold a token.
    PlatformLog::Write("link", url.substr(0, url.find('?')));
    if (!Clock::IsSimulated()) {
        Launch("xdg-open", url);
        return;
    }
    // The browser comes in front of the game and takes the focus, as the window system would report it: the player is
    // away until the game has the focus again, and a web checkout waits for that return.
    Application::SetFocused(false);
}

void OpenMailLink(const std::string& address, const std::string& subject, const std::string& body) {
    const auto isAddressCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("@.-_+").find(c) != std::string_view::npos;
    };
    if (address.empty() || std::ranges::count(address, '@') != 1 || !std::ranges::all_of(address, isAddressCharacter)) {
        throw PlatformError("Only a plain e-mail address can be written to");
    }
    PlatformLog::Write("mail", address);
    if (!Clock::IsSimulated()) {
        Launch("xdg-open", Concat("mailto:", address, "?subject=", Url::Escape(subject), "&body=", Url::Escape(body)));
    }
}

std::string ClipboardText() {
    if (!HasWindowSystem()) {
        return *privateClipboard;
    }
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void SetClipboardText(const std::string& text) {
    if (HasWindowSystem()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        *privateClipboard = text;
    }
}

} // namespace velmora::Desktop
