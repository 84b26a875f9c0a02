#pragma once

#include <string_view>

namespace velmora {

/// Makes a crash readable: on SIGSEGV, SIGBUS, SIGILL, SIGFPE or SIGABRT it writes to standard error what the program
/// said it was doing, the fault, a backtrace, the program's return addresses near the top of the stack (the trail of
/// a call through a freed pointer, which the unwinder cannot follow) and their functions, then lets the signal go on
/// to the handler that was there before, or to its default, so the process still dies of it. Everything it writes is
/// written with async-signal-safe calls; the functions are named by a symbolizer that it starts as a child process.
namespace CrashHandler {

/// Installs it for the whole process; under the address sanitizer the note also follows the sanitizer's own report of
/// a fault that raises no signal (a use after free, say). Again, it changes nothing.
void Install();

/// What the program is doing, written at the head of a report: a seed and a step, say. Any thread may call it; it
/// keeps the first `kNoteSize` bytes.
void SetNote(std::string_view note);

inline constexpr size_t kNoteSize = 1024;

} // namespace CrashHandler

} // namespace velmora
