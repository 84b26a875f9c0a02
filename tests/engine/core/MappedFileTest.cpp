/*
 * Checks that handing back the program's unwritten pages frees memory without changing what any
 * tested address reads. The fixture maps a patterned file privately and touches its pages, and the
 * kernel's own figures for a mapping show what is resident before and after.
 */
#include "engine/core/MappedFile.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace velmora::test {
namespace {

/// Relocated as the program loads, then made read-only: its pages exist only in the process.
const char* const kRelocatedNames[] = {"first", "second", "third"};

/// What the system's list of the process's mappings says of the one that starts at `begin`.
struct MappingFigures {
    // Figures are in kilobytes; -1 remains when the mapping or its line is not found, which fails
    // the checks for more than zero.
    long resident = -1;
    long written = -1;
};

MappingFigures FiguresOfMappingAt(const void* begin) {
    std::ifstream maps("/proc/self/smaps");
    MappingFigures figures;
    bool found = false;
    for (std::string line; std::getline(maps, line);) {
        // A mapping's header starts with a hexadecimal address and has a blank before its first
        // colon. The digit test alone would also accept "Anonymous:", which begins with an A.
        if (!line.empty() && std::isxdigit(static_cast<unsigned char>(line[0])) && line.find(' ') < line.find(':')) {
            if (found) {
                // The next header ends the block that was wanted.
                break;
            }
            found = std::strtoull(line.c_str(), nullptr, 16) == reinterpret_cast<uintptr_t>(begin);
        } else if (found && line.starts_with("Rss:")) {
            figures.resident = std::atol(line.c_str() + 4);
        } else if (found && line.starts_with("Anonymous:")) {
            figures.written = std::atol(line.c_str() + 10);
        }
    }
    return figures;
}

class MappedFileTest : public testing::Test {
protected:
    static constexpr size_t kSize = 64 * 4096;

    void SetUp() override {
        // The process id keeps test processes running side by side off each other's file.
        _file = std::filesystem::temp_directory_path() / ("program-pages-" + std::to_string(getpid()));
        std::ofstream out(_file, std::ios::binary);
        for (size_t i = 0; i < kSize; ++i) {
            out.put(static_cast<char>('a' + i % 26));
        }
    }
    void TearDown() override {
        for (void* mapping : _mappings) {
            munmap(mapping, kSize);
        }
        std::filesystem::remove(_file);
    }

    /// A private mapping of the file, every page read so that it is resident.
    char* MapAndRead(int rights) {
        const int descriptor = open(_file.c_str(), O_RDONLY);
        void* memory = mmap(nullptr, kSize, rights, MAP_PRIVATE, descriptor, 0);
        // A mapping outlives the descriptor it was made from.
        close(descriptor);
        EXPECT_NE(memory, MAP_FAILED);
        _mappings.push_back(memory);
        char* bytes = static_cast<char*>(memory);
        long sum = 0;
        for (size_t at = 0; at < kSize; at += 4096) {
            sum += bytes[at];
        }
        // Using the sum keeps the reads from being optimized away.
        EXPECT_GT(sum, 0);
        return bytes;
    }

    std::filesystem::path _file;
    std::vector<void*> _mappings;
};

TEST_F(MappedFileTest, TheProgramsUnwrittenPagesGoBackAndWhatWasWrittenStays) {
    char* unwritten = MapAndRead(PROT_READ);
    // Written once, then made read-only, as the loader does with what it relocates.
    char* written = MapAndRead(PROT_READ | PROT_WRITE);
    // Writing to a private mapping gives this page a copy of its own, counted as anonymous. The
    // file never sees the change, so dropping the page would bring back the file's letter, 's'
    // (20480 % 26 = 18).
    written[5 * 4096] = '!';
    ASSERT_EQ(mprotect(written, kSize, PROT_READ), 0);
    ASSERT_GT(FiguresOfMappingAt(unwritten).resident, 0);
    ASSERT_GT(FiguresOfMappingAt(written).written, 0);

    MappedFile::HandBackUnwrittenProgramPages();

    // Has to come before the read below, which brings a page back in.
    EXPECT_EQ(FiguresOfMappingAt(unwritten).resident, 0) << "a file's pages that nothing wrote go back";
    EXPECT_EQ(unwritten[5 * 4096], 'a' + (5 * 4096) % 26) << "and read the same when touched again";
    EXPECT_EQ(written[5 * 4096], '!') << "a mapping with a page written keeps it";
    EXPECT_EQ(written[6 * 4096], 'a' + (6 * 4096) % 26);
    EXPECT_STREQ(kRelocatedNames[1], "second") << "the program's relocated tables stay relocated";
}

} // namespace
} // namespace velmora::test
