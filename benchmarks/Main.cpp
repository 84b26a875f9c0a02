#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <sys/sysinfo.h>
#include <unistd.h>
#include <vector>

namespace {

enum class Kind { Below, AtMost, Above };

/// A figure that the game must reach. Without a counter, the figure is the benchmark's real time a run, in ms.
struct Aim {
    std::string_view figure;
    std::string_view benchmark;
    std::string_view counter;
    Kind kind;
    double aim;
    std::string_view unit;
};

constexpr std::string_view kMemoryBenchmark = "MemoryOver200Levels";

constexpr Aim kAims[] = {
    {"Launch to interactive home, work", "LaunchToHome", "", Kind::Below, 500, "ms"},
    {"9x9 cascade, own time a frame, p99", "CascadeOn9x9/0", "p99Ms", Kind::Below, 2, "ms"},
    {"9x9 cascade, windowless speed", "CascadeOn9x9/0", "timesRealTime", Kind::Above, 100, "x real time"},
    {"9x9 cascade, draw calls a frame", "CascadeOn9x9/1", "mostDrawCalls", Kind::Below, 40, ""},
    {"9x9 cascade, drawn frame, median", "CascadeOn9x9/1", "medianMs", Kind::Below, 16, "ms"},
    {"9x9 cascade, drawn frame, p99", "CascadeOn9x9/1", "p99Ms", Kind::Below, 16, "ms"},
    {"200 KB saved state, encode", "EncodeSavedState", "", Kind::Below, 1, "ms"},
    {"200 KB saved state, decode", "DecodeSavedState", "", Kind::Below, 1, "ms"},
    {"Frame with 2,000 components", "FrameWith2000Components", "", Kind::Below, 1, "ms"},
    {"Template of 100 objects", "InstantiateTemplateOf100Objects", "", Kind::Below, 1, "ms"},
    {"500 sprites, draw calls", "DrawAndReadBack500Sprites/0", "drawCalls", Kind::AtMost, 1, ""},
    {"500 sprites, drawn and read back", "DrawAndReadBack500Sprites/0", "", Kind::Below, 16, "ms"},
    {"Resident memory after 10 levels", kMemoryBenchmark, "rssAfter10Mb", Kind::Below, 150, "MB"},
    {"Resident memory after 50 levels", kMemoryBenchmark, "rssAfter50Mb", Kind::Below, 150, "MB"},
    {"Resident memory after 100 levels", kMemoryBenchmark, "rssAfter100Mb", Kind::Below, 150, "MB"},
    {"Resident memory after 200 levels", kMemoryBenchmark, "rssAfter200Mb", Kind::Below, 150, "MB"},
    {"Growth from level 10 to 200", kMemoryBenchmark, "growthMb", Kind::Below, 10, "MB"},
};

bool Meets(const Aim& aim, double value) {
    switch (aim.kind) {
    case Kind::Below: return value < aim.aim;
    case Kind::AtMost: return value <= aim.aim;
    case Kind::Above: return value > aim.aim;
    }
    return false;
}

std::string AimText(const Aim& aim) {
    const char* sign = aim.kind == Kind::Below ? "< " : aim.kind == Kind::AtMost ? "<= " : "> ";
    char number[32];
    std::snprintf(number, sizeof number, "%g", aim.aim);
    return std::string(sign) + number + (aim.unit.empty() ? "" : " ") + std::string(aim.unit);
}

/// Shows each run as the console does, and at the end every figure against its aim.
class AimsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& reports) override {
        ConsoleReporter::ReportRuns(reports);
        for (const Run& run : reports) {
            if (!run.report_label.empty()) {
                _renderer = run.report_label;
            }
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                const std::string& args = run.run_name.args;
                _runs[run.run_name.function_name + (args.empty() ? "" : "/") + args] = run;
            }
        }
    }

    void PrintAims() const {
        std::printf("\n%-38s %14s %18s  %s\n", "Figure", "Measured", "Aim", "");
        int misses = 0;
        int figures = 0;
        for (const Aim& aim : kAims) {
            const std::optional<double> value = Value(aim);
            char measured[32] = "not run";
            if (value) {
                std::snprintf(measured, sizeof measured, *value >= 100 ? "%.0f" : "%.3g", *value);
            }
            const char* verdict = !value ? "-" : Meets(aim, *value) ? "pass" : "MISS";
            misses += value && !Meets(aim, *value) ? 1 : 0;
            figures += value ? 1 : 0;
            std::printf("%-38.*s %14s %18s  %s\n", static_cast<int>(aim.figure.size()), aim.figure.data(), measured,
                        AimText(aim).c_str(), verdict);
        }
        std::printf("%d of %d figures measured miss their aims.\n", misses, figures);
        struct sysinfo memory{};
        sysinfo(&memory);
        std::printf(
            "Machine: %ld cores, %.0f GB of memory, drawn by %s. Load average at the start %s, at the end %s.\n",
            sysconf(_SC_NPROCESSORS_ONLN),
            static_cast<double>(memory.totalram) * memory.mem_unit / (1024.0 * 1024 * 1024),
            _renderer.empty() ? "nothing" : _renderer.c_str(), _loadAtStart.c_str(), LoadAverage().c_str());
        std::fflush(stdout);
    }

    static std::string LoadAverage() {
        double load[3]{};
        char text[48] = "unknown";
        if (getloadavg(load, 3) == 3) {
            std::snprintf(text, sizeof text, "%.1f %.1f %.1f", load[0], load[1], load[2]);
        }
        return text;
    }

private:
    std::optional<double> Value(const Aim& aim) const {
        const auto found = _runs.find(std::string(aim.benchmark));
        if (found == _runs.end()) {
            return std::nullopt;
        }
        const Run& run = found->second;
        if (aim.counter.empty()) {
            return run.real_accumulated_time / static_cast<double>(run.iterations) * 1000;
        }
        const auto counter = run.counters.find(std::string(aim.counter));
        return counter == run.counters.end() ? std::nullopt : std::optional(counter->second.value);
    }

    /// By function name and arguments, without the run's settings ("/iterations:5/manual_time").
    std::map<std::string, Run> _runs;
    /// The benchmarks that draw name the rasteriser in their label.
    std::string _renderer;
    std::string _loadAtStart = LoadAverage();
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    AimsReporter reporter;
    const std::string filter = benchmark::GetBenchmarkFilter();
    if (filter.empty() || filter == "." || filter == "all") {
        // Memory first, while the process holds nothing of the other benchmarks and no GL driver.
        benchmark::RunSpecifiedBenchmarks(&reporter, std::string(kMemoryBenchmark));
        benchmark::RunSpecifiedBenchmarks(&reporter, "-" + std::string(kMemoryBenchmark));
    } else {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    reporter.PrintAims();
    benchmark::Shutdown();
    return 0;
}
