#include "driver/ChildProcess.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>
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
constexpr std::string_view kDrawnMemoryBenchmark = "MemoryOver200DrawnLevels";
constexpr std::string_view kRoomMemoryBenchmark = "MemoryOverTwentyRoomSwitches";

constexpr Aim kAims[] = {
    {"Launch to interactive home, work", "LaunchToHome/0", "", Kind::Below, 500, "ms"},
    {"Title's button after launch, waits", "LaunchToHome/0", "titleButtonS", Kind::Below, 3, "s"},
    {"Home after the tap, waits", "LaunchToHome/0", "homeAfterTapS", Kind::Below, 0.5, "s"},
    {"Returning: title's button, waits", "LaunchToHome/1", "titleButtonS", Kind::Below, 3, "s"},
    {"Returning: home after the tap, waits", "LaunchToHome/1", "homeAfterTapS", Kind::Below, 0.5, "s"},
    {"With a cell: title's button, waits", "LaunchToHome/2", "titleButtonS", Kind::Below, 3, "s"},
    {"With a cell: home after the tap, waits", "LaunchToHome/2", "homeAfterTapS", Kind::Below, 0.5, "s"},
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
    {"Growth from level 10 to 200, at rest", kMemoryBenchmark, "restingGrowthMb", Kind::Below, 10, "MB"},
    {"Drawn: resident after 10 levels", kDrawnMemoryBenchmark, "rssAfter10Mb", Kind::Below, 200, "MB"},
    {"Drawn: resident after 200 levels", kDrawnMemoryBenchmark, "rssAfter200Mb", Kind::Below, 200, "MB"},
    {"Drawn: growth from level 10 to 200", kDrawnMemoryBenchmark, "growthMb", Kind::Below, 10, "MB"},
    {"Drawn: at rest after 10 levels", kDrawnMemoryBenchmark, "restingAfter10Mb", Kind::Below, 200, "MB"},
    {"Drawn: at rest after 200 levels", kDrawnMemoryBenchmark, "restingAfter200Mb", Kind::Below, 200, "MB"},
    {"Drawn: growth at rest from level 10 to 200", kDrawnMemoryBenchmark, "restingGrowthMb", Kind::Below, 10, "MB"},
    {"A room built from its bundle", "RoomLoad", "", Kind::Below, 300, "ms"},
    {"Growth from room switch 2 to 20", kRoomMemoryBenchmark, "growthMb", Kind::Below, 5, "MB"},
    {"Moving room, drawn frame, median", "RoomFrameWhileCameraMoves/0", "medianMs", Kind::Below, 16, "ms"},
    {"Moving room, drawn frame, p99", "RoomFrameWhileCameraMoves/0", "p99Ms", Kind::Below, 16, "ms"},
    {"Moving room, all effects, median", "RoomFrameWhileCameraMoves/1", "medianMs", Kind::Below, 16, "ms"},
    {"Moving room, all effects, p99", "RoomFrameWhileCameraMoves/1", "p99Ms", Kind::Below, 16, "ms"},
    {"Moving garden with its mirror, median", "GardenFrameWhileCameraMoves", "medianMs", Kind::Below, 16, "ms"},
    {"Moving garden with its mirror, p99", "GardenFrameWhileCameraMoves", "p99Ms", Kind::Below, 16, "ms"},
    {"The garden's plants grown", "GardenPlantBake", "", Kind::Below, 2000, "ms"},
    {"Idle room after auto-pause, drawn", "IdleRoomAfterAutoPause", "framesDrawn", Kind::AtMost, 0, "frames"},
    {"Idle room after auto-pause, a core", "IdleRoomAfterAutoPause", "coreShare", Kind::Below, 0.05, ""},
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
    /// Prints the machine's context before the first runs only, so that a run split over processes shows it once.
    bool ReportContext(const Context& context) override {
        if (!_contextShown) {
            _contextShown = true;
            return ConsoleReporter::ReportContext(context);
        }
        return true;
    }
    void ShowContext(bool show) { _contextShown = !show; }

    /// The figures measured here, a line each ("INDEX VALUE"), and the rasteriser's name, for another process.
    std::string Export() const {
        std::string text = "renderer " + _renderer + "\n";
        for (size_t index = 0; index < std::size(kAims); ++index) {
            if (const std::optional<double> value = Value(kAims[index])) {
                char line[64];
                std::snprintf(line, sizeof line, "%zu %.17g\n", index, *value);
                text += line;
            }
        }
        return text;
    }

    /// Takes in what `Export` wrote in another process.
    void Import(const std::string& text) {
        size_t start = 0;
        while (start < text.size()) {
            size_t end = text.find('\n', start);
            end = end == std::string::npos ? text.size() : end;
            const std::string line = text.substr(start, end - start);
            start = end + 1;
            if (line.starts_with("renderer ")) {
                if (line.size() > 9) {
                    _renderer = line.substr(9);
                }
                continue;
            }
            size_t index = 0;
            double value = 0;
            if (std::sscanf(line.c_str(), "%zu %lg", &index, &value) == 2 && index < std::size(kAims)) {
                _imported[index] = value;
            }
        }
    }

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
        for (size_t index = 0; index < std::size(kAims); ++index) {
            const Aim& aim = kAims[index];
            const auto imported = _imported.find(index);
            const std::optional<double> value =
                imported != _imported.end() ? std::optional(imported->second) : Value(aim);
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
    /// Figures measured in other processes, by their place in `kAims`.
    std::map<size_t, double> _imported;
    bool _contextShown = false;
    /// The benchmarks that draw name the rasteriser in their label.
    std::string _renderer;
    std::string _loadAtStart = LoadAverage();
};

/// The families of benchmarks, each run in a process of its own: memory first.
constexpr std::string_view kFamilies[] = {kMemoryBenchmark,
                                          kDrawnMemoryBenchmark,
                                          "LaunchToHome",
                                          "CascadeOn9x9",
                                          "EncodeSavedState",
                                          "DecodeSavedState",
                                          "FrameWith2000Components",
                                          "InstantiateTemplateOf100Objects",
                                          "DrawAndReadBack500Sprites",
                                          "RoomLoad",
                                          kRoomMemoryBenchmark,
                                          "RoomFrameWhileCameraMoves",
                                          "IdleRoomAfterAutoPause",
                                          "GardenFrameWhileCameraMoves",
                                          "GardenPlantBake"};

/// Runs the benchmarks that `filter` picks in a child process and takes its figures in. A process of its own keeps
/// a figure from measuring what an earlier benchmark left behind: the GL driver's threads after one that draws, or a
/// heap churned by 200 levels, slow a decode by a sixth. False when the child did not finish.
bool RunApart(AimsReporter& reporter, const std::string& filter, bool quietWithoutMatch) {
    const std::optional<std::string> figures = velmora::RunInChild([&] {
        std::ostringstream unmatched;
        if (quietWithoutMatch) {
            reporter.SetErrorStream(&unmatched);
        }
        benchmark::RunSpecifiedBenchmarks(&reporter, filter);
        return reporter.Export();
    });
    if (figures) {
        reporter.Import(*figures);
    }
    // Only the first process shows the machine's context.
    reporter.ShowContext(false);
    return figures.has_value();
}

bool RunEachFamilyApart(AimsReporter& reporter) {
    bool finished = true;
    std::string others = "-^(";
    for (const std::string_view family : kFamilies) {
        const std::string name(family);
        if (!RunApart(reporter, "^" + name + "(/|$)", false)) {
            std::fprintf(stderr, "The benchmarks of %s did not finish.\n", name.c_str());
            finished = false;
        }
        others += (others.size() > 3 ? "|" : "") + name;
    }
    // Any benchmark not named above still runs, after them.
    if (!RunApart(reporter, others + ")(/|$)", true)) {
        std::fprintf(stderr, "The other benchmarks did not finish.\n");
        finished = false;
    }
    return finished;
}

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    AimsReporter reporter;
    const std::string filter = benchmark::GetBenchmarkFilter();
    bool failed = false;
    if (filter.empty() || filter == "." || filter == "all") {
        failed = !RunEachFamilyApart(reporter);
    } else {
        benchmark::RunSpecifiedBenchmarks(&reporter);
    }
    reporter.PrintAims();
    benchmark::Shutdown();
    return failed ? 1 : 0;
}
