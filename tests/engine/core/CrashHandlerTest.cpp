#include "engine/core/CrashHandler.h"

#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>

namespace velmora::test {
namespace {

constexpr bool kSanitized = __has_feature(address_sanitizer);

using Call = int (*)();

/// Calls through a pointer to where no code lies, as a call through a freed object's table does. The result is used,
/// so that the call stays a call and this function's return address is on the stack when it faults.
[[gnu::noinline]] int CallsThroughAStalePointer(uintptr_t address) {
    volatile uintptr_t stale = address;
    return reinterpret_cast<Call>(stale)() + 1;
}

[[gnu::noinline]] void CrashWithANote(bool abort) {
    CrashHandler::Install();
    CrashHandler::SetNote("an older note");
    CrashHandler::SetNote("seed 9761, action 22417 (life 41): tap on Claim");
    if (abort) {
        std::abort();
    }
    std::exit(CallsThroughAStalePointer(0x10));
}

TEST(CrashHandlerTest, ACallThroughAStalePointerNamesTheNoteAndTheCallerAndStillDiesOfTheSignal) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Under the sanitizers the call faults inside the caller, where the check of the callee's type reads before its
    // address, and the address sanitizer's own handler comes after ours and ends the process its own way.
    const auto died = [](int status) { return kSanitized ? status != 0 : testing::KilledBySignal(SIGSEGV)(status); };
    const std::string trail = kSanitized ? "backtrace:" : "no code loaded.*return addresses on the stack";
    EXPECT_EXIT(CrashWithANote(false), died,
                "crashed: SIGSEGV at address 0x.*while: seed 9761, action 22417 \\(life 41\\): tap on Claim\n.*" +
                    trail + ".*functions:.*CallsThroughAStalePointer");
}

[[gnu::noinline]] int ReadAfterFree() {
    CrashHandler::Install();
    CrashHandler::SetNote("seed 9761, action 22417 (life 41): tap on Claim");
    int* volatile freed = new int(1);
    delete freed;
    return *freed;
}

// A use after free raises no signal: the address sanitizer reports it and ends the program its own way.
TEST(CrashHandlerTest, UnderTheAddressSanitizerAUseAfterFreeEndsWithTheNote) {
    if (!kSanitized) {
        GTEST_SKIP() << "only the address sanitizer sees a read after free";
    }
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(std::exit(ReadAfterFree()),
                 "heap-use-after-free.*a sanitizer ends the program \\*\\*\\*\nwhile: seed 9761, action 22417");
}

TEST(CrashHandlerTest, AnAbortIsReportedAndRaisedAgain) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(CrashWithANote(true), testing::KilledBySignal(SIGABRT),
                "crashed: SIGABRT \\*\\*\\*\nwhile: seed 9761.*backtrace:.*functions:.*CrashWithANote.*end of the "
                "crash report");
}

} // namespace
} // namespace velmora::test
