#include "engine/core/CrashHandler.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstring>
#include <execinfo.h>
#include <link.h>
#include <mutex>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <ucontext.h>
#include <unistd.h>

#if __has_feature(address_sanitizer)
#include <sanitizer/common_interface_defs.h>
#endif

extern char** environ;

namespace velmora {

namespace {

struct Caught {
    int number;
    const char* name;
};

constexpr std::array kCaught{Caught{SIGSEGV, "SIGSEGV"}, Caught{SIGBUS, "SIGBUS"}, Caught{SIGILL, "SIGILL"},
                             Caught{SIGFPE, "SIGFPE"}, Caught{SIGABRT, "SIGABRT"}};
constexpr int kFrames = 64;
/// How far above the stack pointer the report looks for return addresses: deep enough for a few frames of the
/// caller, shallow enough to stay inside any thread's stack.
constexpr int kStackWords = 256;
constexpr int kStackAddresses = 16;
constexpr int kModules = 48;
constexpr size_t kPathSize = 512;
constexpr size_t kAlternateStackSize = 64 * 1024;
constexpr std::array kSymbolizers{"/usr/bin/llvm-symbolizer-19", "/usr/bin/llvm-symbolizer"};

/// A loaded object's executable part, as it stood at installation.
struct Module {
    uintptr_t base = 0;
    uintptr_t begin = 0;
    uintptr_t end = 0;
    std::array<char, kPathSize> path{};
};

/// Everything the handler reads is made before it can run: it allocates nothing and takes no lock.
struct State {
    std::atomic<bool> installed = false;
    /// The thread writing a report, or 0.
    std::atomic<pid_t> reporter = 0;
    std::array<struct sigaction, kCaught.size()> previous{};
    std::array<Module, kModules> modules{};
    int moduleCount = 0;
    std::array<char, kPathSize> symbolizer{};

    std::mutex noteWriters;
    std::array<std::array<char, CrashHandler::kNoteSize>, 2> notes{};
    std::array<size_t, 2> noteLengths{};
    std::atomic<int> currentNote = 0;
};

State state;
long pageSize = 0;
alignas(16) std::array<char, kAlternateStackSize> alternateStack;

void Write(const char* text, size_t length) {
    while (length > 0) {
        const ssize_t written = write(STDERR_FILENO, text, length);
        if (written <= 0) {
            return;
        }
        text += written;
        length -= static_cast<size_t>(written);
    }
}

void Write(const char* text) {
    Write(text, std::strlen(text));
}

/// Writes "0x" and the digits into `out`, which holds at least 19 characters; answers the end.
char* Hex(uintptr_t value, char* out) {
    char digits[16];
    int count = 0;
    do {
        digits[count++] = "0123456789abcdef"[value & 0xF];
        value >>= 4;
    } while (value != 0);
    *out++ = '0';
    *out++ = 'x';
    while (count > 0) {
        *out++ = digits[--count];
    }
    *out = '\0';
    return out;
}

void WriteHex(uintptr_t value) {
    char text[24];
    Write(text, static_cast<size_t>(Hex(value, text) - text));
}

const Module* ModuleOf(uintptr_t address) {
    for (int i = 0; i < state.moduleCount; ++i) {
        if (address >= state.modules[i].begin && address < state.modules[i].end) {
            return &state.modules[i];
        }
    }
    return nullptr;
}

bool InProgram(uintptr_t address) {
    return state.moduleCount > 0 && address >= state.modules[0].begin && address < state.modules[0].end;
}

/// "0x7f3a... (/path/to/module +0x1234)", or the bare address where no module loaded at installation holds it.
void WriteAddress(uintptr_t address) {
    WriteHex(address);
    if (const Module* module = ModuleOf(address)) {
        Write(" (");
        Write(module->path.data());
        Write(" +");
        WriteHex(address - module->base);
        Write(")");
    }
    Write("\n");
}

/// Whether the page that holds the address is mapped, asked of the kernel rather than by touching it.
bool Mapped(uintptr_t address) {
    const auto page = static_cast<uintptr_t>(pageSize);
    unsigned char resident = 0;
    return page > 0 && mincore(reinterpret_cast<void*>(address & ~(page - 1)), 1, &resident) == 0;
}

int RecordModule(dl_phdr_info* info, size_t, void*) {
    if (state.moduleCount == kModules) {
        return 1;
    }
    Module module;
    module.base = info->dlpi_addr;
    for (int i = 0; i < info->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = info->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_X) == 0) {
            continue;
        }
        const uintptr_t begin = info->dlpi_addr + header.p_vaddr;
        module.begin = module.begin == 0 ? begin : std::min(module.begin, begin);
        module.end = std::max(module.end, begin + header.p_memsz);
    }
    if (module.end == 0) {
        return 0;
    }
    // The first object is the program itself, which the loader names with an empty string.
    const char* name = info->dlpi_name;
    if (state.moduleCount == 0 || name == nullptr || name[0] == '\0') {
        const ssize_t length = readlink("/proc/self/exe", module.path.data(), module.path.size() - 1);
        module.path[length > 0 ? static_cast<size_t>(length) : 0] = '\0';
    } else {
        std::strncpy(module.path.data(), name, module.path.size() - 1);
    }
    state.modules[state.moduleCount++] = module;
    return 0;
}

/// Names the functions at these addresses through the symbolizer, run as a child: it allocates in its own process.
/// A return address is moved back by one, into the call that it returns from.
void Symbolize(const uintptr_t* addresses, const bool* returns, int count) {
    if (state.symbolizer[0] == '\0' || count == 0) {
        return;
    }
    static std::array<std::array<char, kPathSize + 32>, kFrames + kStackAddresses> inputs;
    static std::array<char*, kFrames + kStackAddresses + 4> arguments;
    int used = 0;
    arguments[used++] = state.symbolizer.data();
    arguments[used++] = const_cast<char*>("--pretty-print");
    arguments[used++] = const_cast<char*>("--no-debuginfod");
    for (int i = 0; i < count && used < static_cast<int>(arguments.size()) - 1; ++i) {
        const uintptr_t address = addresses[i] - (returns[i] ? 1 : 0);
        const Module* module = ModuleOf(address);
        if (!module) {
            continue;
        }
        std::array<char, kPathSize + 32>& input = inputs[static_cast<size_t>(used)];
        char* out = input.data();
        std::memcpy(out, "CODE ", 5);
        out += 5;
        const size_t pathLength = std::strlen(module->path.data());
        std::memcpy(out, module->path.data(), pathLength);
        out += pathLength;
        *out++ = ' ';
        Hex(address - module->base, out);
        arguments[used++] = input.data();
    }
    arguments[used] = nullptr;
    Write("functions:\n");
    // A raw clone is a fork that runs none of the C library's fork handlers (which take locks the crash may hold) and
    // that no sanitizer wraps; the child only replaces itself.
    const auto child = static_cast<pid_t>(syscall(SYS_clone, SIGCHLD, 0, nullptr, nullptr, 0));
    if (child == 0) {
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execve(arguments[0], arguments.data(), environ);
        _exit(127);
    }
    if (child > 0) {
        int status = 0;
        waitpid(child, &status, 0);
    }
}

void WriteNote() {
    const int note = state.currentNote.load(std::memory_order_acquire);
    if (state.noteLengths[note] > 0) {
        Write("while: ");
        Write(state.notes[note].data(), state.noteLengths[note]);
        Write("\n");
    }
}

/// A sanitizer that finds a fault ends the process its own way, after its report: the note follows that.
[[maybe_unused]] void WriteNoteAtASanitizersEnd() {
    Write("*** a sanitizer ends the program ***\n");
    WriteNote();
}

void Report(int signal, const char* name, const siginfo_t* info, void* context) {
    Write("\n*** crashed: ");
    Write(name);
    // A signal that was sent, rather than raised by a fault, carries its sender where a fault's address would be.
    if (info->si_code > 0 && signal != SIGABRT) {
        Write(" at address ");
        WriteHex(reinterpret_cast<uintptr_t>(info->si_addr));
    }
    Write(" ***\n");
    WriteNote();

    uintptr_t instruction = 0;
    uintptr_t stack = 0;
    const auto* machine = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    instruction = static_cast<uintptr_t>(machine->uc_mcontext.gregs[REG_RIP]);
    stack = static_cast<uintptr_t>(machine->uc_mcontext.gregs[REG_RSP]);
#elif defined(__aarch64__)
    instruction = machine->uc_mcontext.pc;
    stack = machine->uc_mcontext.sp;
#else
    (void)machine;
#endif
    if (instruction != 0) {
        Write("instruction pointer: ");
        WriteAddress(instruction);
        if (!ModuleOf(instruction)) {
            Write("  no code loaded at the start lies there: a call through a stale or garbage pointer, whose caller "
                  "is among the return addresses on the stack below\n");
        }
    }

    std::array<uintptr_t, kFrames + kStackAddresses> addresses{};
    std::array<bool, kFrames + kStackAddresses> returns{};
    int count = 0;
    // The unwinder reads the code at each frame's address where it has no table for it, and would fault again on an
    // address where nothing is mapped.
    int unwound = 0;
    if (instruction == 0 || Mapped(instruction)) {
        std::array<void*, kFrames> frames{};
        const int frameCount = backtrace(frames.data(), kFrames);
        // The handler's own frames come first; the trace proper starts at the interrupted instruction.
        int first = 0;
        for (int i = 0; i < frameCount; ++i) {
            if (reinterpret_cast<uintptr_t>(frames[static_cast<size_t>(i)]) == instruction) {
                first = i;
                break;
            }
        }
        Write("backtrace:\n");
        for (int i = first; i < frameCount; ++i) {
            const auto address = reinterpret_cast<uintptr_t>(frames[static_cast<size_t>(i)]);
            Write("  ");
            WriteAddress(address);
            addresses[static_cast<size_t>(count)] = address;
            returns[static_cast<size_t>(count++)] = address != instruction;
        }
        unwound = frameCount - first;
    }

    // Where the unwinder could not go on from the fault, the return addresses left on the stack show the way back.
    if (stack != 0 && (!ModuleOf(instruction) || unwound <= 2)) {
        Write("the program's return addresses on the stack, from its top:\n");
        int found = 0;
        for (int i = 0; i < kStackWords && found < kStackAddresses; ++i) {
            const uintptr_t at = stack + static_cast<uintptr_t>(i) * sizeof(uintptr_t);
            if (!Mapped(at)) {
                break;
            }
            const uintptr_t word = *reinterpret_cast<const uintptr_t*>(at);
            if (!InProgram(word)) {
                continue;
            }
            Write("  ");
            WriteAddress(word);
            addresses[static_cast<size_t>(count)] = word;
            returns[static_cast<size_t>(count++)] = true;
            ++found;
        }
    }
    Symbolize(addresses.data(), returns.data(), count);
    Write("*** end of the crash report ***\n");
}

void Handle(int number, siginfo_t* info, void* context) {
    size_t caught = 0;
    while (caught < kCaught.size() && kCaught[caught].number != number) {
        ++caught;
    }
    if (caught == kCaught.size()) {
        return;
    }
    const auto self = static_cast<pid_t>(syscall(SYS_gettid));
    pid_t none = 0;
    if (!state.reporter.compare_exchange_strong(none, self)) {
        if (none != self) {
            // Another thread is writing its report and will end the process.
            for (;;) {
                pause();
            }
        }
        // The report itself faulted: the process dies of this signal as it stands.
        Write("*** the crash report was cut short by another fault ***\n");
        signal(number, SIG_DFL);
        if (info->si_code <= 0) {
            raise(number);
        }
        return;
    }
    const int savedErrno = errno;
    Report(number, kCaught[caught].name, info, context);

    // Hand the signal on: a fault returns to the instruction, which faults again under the previous handler; a
    // signal that was sent (abort, kill) is sent again, and arrives once this handler returns.
    struct sigaction previous = state.previous[caught];
    if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler == SIG_IGN) {
        previous.sa_handler = SIG_DFL;
    }
    sigaction(number, &previous, nullptr);
    state.reporter = 0;
    if (info->si_code <= 0) {
        raise(number);
    }
    errno = savedErrno;
}

} // namespace

void CrashHandler::Install() {
    if (state.installed.exchange(true)) {
        return;
    }
    pageSize = sysconf(_SC_PAGESIZE);
    dl_iterate_phdr(&RecordModule, nullptr);
    for (const char* path : kSymbolizers) {
        if (access(path, X_OK) == 0) {
            std::strncpy(state.symbolizer.data(), path, state.symbolizer.size() - 1);
            break;
        }
    }
    // The first trace loads the unwinder, which allocates: that happens here, not in the handler.
    std::array<void*, 2> warm{};
    (void)backtrace(warm.data(), static_cast<int>(warm.size()));

    // A stack of its own, so that a stack overflow is reported too; a sanitizer's own stack is kept.
    stack_t current{};
    if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
        const stack_t own{.ss_sp = alternateStack.data(), .ss_flags = 0, .ss_size = alternateStack.size()};
        sigaltstack(&own, nullptr);
    }
#if __has_feature(address_sanitizer)
    __sanitizer_set_death_callback(&WriteNoteAtASanitizersEnd);
#endif
    for (size_t i = 0; i < kCaught.size(); ++i) {
        struct sigaction action{};
        action.sa_sigaction = &Handle;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        sigaction(kCaught[i].number, &action, &state.previous[i]);
    }
}

void CrashHandler::SetNote(std::string_view note) {
    std::lock_guard lock(state.noteWriters);
    const int next = 1 - state.currentNote.load(std::memory_order_relaxed);
    const size_t length = std::min(note.size(), kNoteSize);
    std::memcpy(state.notes[static_cast<size_t>(next)].data(), note.data(), length);
    state.noteLengths[static_cast<size_t>(next)] = length;
    state.currentNote.store(next, std::memory_order_release);
}

} // namespace velmora
