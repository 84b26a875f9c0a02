#include "platform/Desktop.h"

#include "engine/app/Application.h"
#include "engine/app/Engine.h"
#include "engine/app/Preferences.h"
#include "engine/app/SetAsideFiles.h"
#include "engine/core/Files.h"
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

#include <algorithm>
#include <cctype>
#include <fstream>
#include <thread>

namespace velmora::Desktop {
namespace {

constexpr size_t kInstallationIdSize = 16;
constexpr int kKilobyte = 1024;
constexpr char kDefaultLocale[] = "en_US";
/// The desktop's program that hands a link to the program the user chose for it.
constexpr char kLinkOpener[] = "xdg-open";

/// A file that holds more is no id of ours.
constexpr size_t kMaxInstallationFileSize = 4096;

/// The installation's id as it was last read, kept in the preferences too: a damaged file takes it back from there, so
/// that the device stays the player's account on the server.
constexpr char kInstallationCopyKey[] = "installationId";
constexpr char kInstallationFile[] = "installation_id";

bool IsInstallationId(std::string_view id) {
    return id.size() == kInstallationIdSize * 2 &&
           std::ranges::all_of(id, [](char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; });
}

bool StandsThere(const Files::Path& file) {
    std::error_code error;
    return std::filesystem::exists(std::filesystem::symlink_status(file, error));
}

struct Installation {
    std::string id;

    Installation() {
        const Files::Path file = Application::DataPath() / kInstallationFile;
        id = Trim(Files::ReadText(file, kMaxInstallationFileSize).value_or(""));
        if (IsInstallationId(id)) {
            KeepCopy();
            return;
        }
        // Anything else in its place is damaged: it is set aside, and the id comes back from its copy where there
        // is one, else a new one begins.
        const std::string copy = Preferences::GetString(kInstallationCopyKey);
        const bool damaged = StandsThere(file);
        std::optional<Files::Path> aside;
        if (damaged) {
            std::error_code error;
            aside = Files::SetAside(file, ".unreadable", error);
            if (!aside) {
                Log::Warning("The damaged {0} could not be set aside: {1}", file.string(), error.message());
            }
        }
        id = IsInstallationId(copy) ? copy : SecureRandom::NextHex(kInstallationIdSize);
        if (!Files::WriteText(file, id)) {
            Log::Warning("The installation's id could not be stored in {0}", file.string());
        }
        KeepCopy();
        if (damaged) {
            Log::Warning("The damaged {0} was {1}", file.string(), id == copy ? "restored from its copy" : "replaced");
            SetAsideFiles::Add({.file = kInstallationFile,
                                .aside = aside ? aside->filename().string() : "",
                                .outcome = id == copy ? SetAsideFiles::Outcome::Kept : SetAsideFiles::Outcome::Lost});
        }
    }

    void KeepCopy() const {
        if (Preferences::GetString(kInstallationCopyKey) != id) {
            Preferences::SetString(kInstallationCopyKey, id);
            Preferences::Save();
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
    // The browser that it opens may outlive the game: it takes none of the game's files and sockets along, which it
    // would hold open after the game closed them.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    const int failed = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) {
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
        Launch(kLinkOpener, url);
        return;
    }
    // The browser comes in front of the game and takes the focus, as the window system would report it: the player is
    // away until the game has the focus again, and a web checkout waits for that return.
    Application::SetFocused(false);
}

bool CanOpenLinks() {
    if (Clock::IsSimulated()) {
        return true;
    }
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Split(path ? path : "", ':')) {
        if (!folder.empty() && access((folder + "/" + kLinkOpener).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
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
