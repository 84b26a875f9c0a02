#include "RasteriserFloor.h"
#include "driver/ChildProcess.h"

#include <algorithm>
#include <array>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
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
constexpr std::string_view kRoomMemoryBenchmark = "MemoryOverFortyRoomSwitches";

constexpr Aim kAims[] = {
    {"Launch to interactive home, work", "LaunchToHome/0", "", Kind::Below, 500, "ms"},
    {"Title's button after launch, waits", "LaunchToHome/0", "titleButtonS", Kind::Below, 1.5, "s"},
    {"Home after the tap, waits", "LaunchToHome/0", "homeAfterTapS", Kind::Below, 0.5, "s"},
    {"Returning: title's button, waits", "LaunchToHome/1", "titleButtonS", Kind::Below, 1.5, "s"},
    {"Returning: home after the tap, waits", "LaunchToHome/1", "homeAfterTapS", Kind::Below, 0.5, "s"},
    {"With a cell: title's button, waits", "LaunchToHome/2", "titleButtonS", Kind::Below, 1.5, "s"},
    {"With a cell: home after the tap, waits", "LaunchToHome/2", "homeAfterTapS", Kind::Below, 0.5, "s"},
    {"Veteran: launch to interactive home, work", "LaunchToHome/3", "", Kind::Below, 500, "ms"},
    {"Veteran: title's button, waits", "LaunchToHome/3", "titleButtonS", Kind::Below, 1.5, "s"},
    {"Veteran: home after the tap, waits", "LaunchToHome/3", "homeAfterTapS", Kind::Below, 0.5, "s"},
    {"9x9 cascade, own time a frame, p99", "CascadeOn9x9/0", "p99Ms", Kind::Below, 2, "ms"},
    {"9x9 cascade, windowless speed", "CascadeOn9x9/0", "timesRealTime", Kind::Above, 100, "x real time"},
    {"9x9 cascade, draw calls a frame", "CascadeOn9x9/1", "mostDrawCalls", Kind::Below, 40, ""},
    {"200 KB saved state, encode", "EncodeSavedState", "", Kind::Below, 1, "ms"},
    {"200 KB saved state, decode", "DecodeSavedState", "", Kind::Below, 1, "ms"},
    {"Frame with 2,000 components", "FrameWith2000Components", "", Kind::Below, 1, "ms"},
    {"Template of 100 objects", "InstantiateTemplateOf100Objects", "", Kind::Below, 1, "ms"},
    {"500 sprites, draw calls", "DrawAndReadBack500Sprites/0", "drawCalls", Kind::AtMost, 1, ""},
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
    {"Window: highest, launch to every feature", "VeteransDayWithEveryFeature/0", "highestMb", Kind::Below, 200, "MB"},
    {"Soak, drawn, every feature: highest", "VeteransDayWithEveryFeature/1", "highestMb", Kind::Below, 250, "MB"},
    {"A room built from its bundle", "RoomLoad", "", Kind::Below, 300, "ms"},
    {"Growth over 40 room switches, lowest", kRoomMemoryBenchmark, "growthMb", Kind::Below, 5, "MB"},
    {"The garden's plants grown", "GardenPlantBake", "", Kind::Below, 2000, "ms"},
    {"Idle room after auto-pause, drawn", "IdleRoomAfterAutoPause", "framesDrawn", Kind::AtMost, 0, "frames"},
    {"Idle room after auto-pause, a core", "IdleRoomAfterAutoPause", "coreShare", Kind::Below, 0.05, ""},
    {"Match results, both rooms' pictures", "MatchResultsRoomPictures", "toBothMs", Kind::Below, 300, "ms"},
    {"Chat burst of 1,000, 4 a frame, slowest frame", "ChatBurstOf1000Arriving/4", "slowestFrameMs", Kind::Below, 50,
     "ms"},
    {"Chat burst of 1,000 in one frame, slowest frame", "ChatBurstOf1000Arriving/1000", "slowestFrameMs", Kind::Below,
     50, "ms"},
    {"Chat burst of 1,000 in a window, slowest frame", "ChatBurstOf1000InAWindow", "slowestFrameMs", Kind::Below, 50,
     "ms"},
};

/// A figure of a benchmark that draws, held to its aim as a ratio: its time over that of the floor of the same run
/// (`RasteriserFloor`), whose layers and passes the benchmark chooses. Its time is shown beside it, without an aim:
/// what it takes depends as much on what else the machine is doing as on the game. So is the same ratio by the
/// process's time (`cpuRatioCounter`), which holds where the wall's moves with the cores the machine leaves free.
struct DrawnAim {
    std::string_view figure;
    std::string_view benchmark;
    std::string_view counter;
    std::string_view ratioCounter;
    std::string_view cpuRatioCounter;
    double mostRatio;
};

constexpr DrawnAim kDrawnAims[] = {
    {"9x9 cascade, drawn frame, median", "CascadeOn9x9/1", "medianMs", "medianRatio", "cpuRatio", 1.3},
    {"9x9 cascade, drawn frame, p99", "CascadeOn9x9/1", "p99Ms", "p99Ratio", "cpuP99Ratio", 3},
    {"500 sprites, drawn and read back", "DrawAndReadBack500Sprites/0", "medianMs", "medianRatio", "cpuRatio", 1.6},
    {"Moving room, drawn frame, median", "RoomFrameWhileCameraMoves/0", "medianMs", "medianRatio", "cpuRatio", 2},
    {"Moving room, drawn frame, p99", "RoomFrameWhileCameraMoves/0", "p99Ms", "p99Ratio", "cpuP99Ratio", 2},
    {"Moving room, all effects, median", "RoomFrameWhileCameraMoves/1", "medianMs", "medianRatio", "cpuRatio", 3},
    {"Moving room, all effects, p99", "RoomFrameWhileCameraMoves/1", "p99Ms", "p99Ratio", "cpuP99Ratio", 3},
    {"Moving garden with its mirror, median", "GardenFrameWhileCameraMoves", "medianMs", "medianRatio", "cpuRatio", 3},
    {"Moving garden with its mirror, p99", "GardenFrameWhileCameraMoves", "p99Ms", "p99Ratio", "cpuP99Ratio", 3},
    {"Chat of 1,000 scrolled, drawn frame, p99", "ChatOf1000MessagesScrolled", "p99Ms", "p99Ratio", "cpuP99Ratio", 2},
    {"Board of 1,000 scrolled, drawn frame, p99", "TournamentBoardOf1000RowsScrolled", "p99Ms", "p99Ratio",
     "cpuP99Ratio", 2},
};

/// A drawn figure as measured with one number of the rasteriser's threads.
struct DrawnFigure {
    double milliseconds = 0;
    double ratio = 0;
    /// The same ratio by the process's time; 0 where the run gave none.
    double cpuRatio = 0;
    int layers = 0;
    int passes = 1;
    /// How many frames the figure is over, and as many floors: a p99 of a few hundred is set by a handful of them.
    int frames = 0;
};

/// The floor's median time at each number of layers; NaN where none was drawn.
using FloorTimes = std::array<double, velmora::RasteriserFloor::kMostLayers + 1>;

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

    /// The figures measured here, a line each ("INDEX VALUE"; "drawn THREADS INDEX MS RATIO LAYERS FRAMES PASSES
    /// CPURATIO";
    /// "floor THREADS BENCHMARK MS..."), and the rasteriser's name, for another process.
    std::string Export() const {
        std::string text = "renderer " + _renderer + "\n";
        char line[256];
        for (size_t index = 0; index < std::size(kAims); ++index) {
            if (const std::optional<double> value = Value(kAims[index])) {
                std::snprintf(line, sizeof line, "%zu %.17g\n", index, *value);
                text += line;
            }
        }
        for (const auto& [threads, figures] : _drawn) {
            for (const auto& [index, figure] : figures) {
                std::snprintf(line, sizeof line, "drawn %d %zu %.17g %.17g %d %d %d %.17g\n", threads, index,
                              figure.milliseconds, figure.ratio, figure.layers, figure.frames, figure.passes,
                              figure.cpuRatio);
                text += line;
            }
        }
        for (const auto& [threads, floors] : _floors) {
            for (const auto& [benchmark, times] : floors) {
                text += "floor " + std::to_string(threads) + " " + benchmark;
                for (const double time : times) {
                    std::snprintf(line, sizeof line, " %.17g", time);
                    text += line;
                }
                text += "\n";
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
            if (line.starts_with("drawn ")) {
                ImportDrawn(line);
                continue;
            }
            if (line.starts_with("floor ")) {
                ImportFloor(line);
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
                const std::string name = run.run_name.function_name + (args.empty() ? "" : "/") + args;
                _runs[name] = run;
                TakeDrawn(name, run);
            }
        }
    }

    void PrintAims() const {
        std::printf("\n%-44s %14s %18s  %s\n", "Figure", "Measured", "Aim", "");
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
            std::printf("%-44.*s %14s %18s  %s\n", static_cast<int>(aim.figure.size()), aim.figure.data(), measured,
                        AimText(aim).c_str(), verdict);
        }
        PrintDrawn(misses, figures);
        std::printf("%d of %d figures measured miss their aims.\n", misses, figures);
        struct sysinfo memory{};
        sysinfo(&memory);
        std::printf(
            "Machine: %ld cores, %.0f GB of memory, drawn by %s. Load average at the start %s, at the end %s.\n",
            sysconf(_SC_NPROCESSORS_ONLN),
            static_cast<double>(memory.totalram) * memory.mem_unit / (1024.0 * 1024 * 1024),
            _renderer.empty() ? "nothing" : _renderer.c_str(), _loadAtStart.c_str(), LoadAverage().c_str());
        std::printf("Its scheduling group, which the kernel gives a share of the cores as it does every other "
                    "session: %s.\n",
                    SchedulingGroup().c_str());
        std::fflush(stdout);
    }

    /// The kernel's group of this process's session and its niceness ("/autogroup-12 nice 0"): a busy loop in another
    /// session takes a share from this one however niced it is, where one in this session shares this one's share.
    static std::string SchedulingGroup() {
        std::ifstream file("/proc/self/autogroup");
        std::string group;
        std::getline(file, group);
        return group.empty() ? "unknown" : group;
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
    /// The figures of a drawn benchmark's run, by the number of the rasteriser's threads that it counted.
    void TakeDrawn(const std::string& name, const Run& run) {
        const auto threads = run.counters.find("rasteriserThreads");
        if (threads == run.counters.end()) {
            return;
        }
        const int count = static_cast<int>(threads->second.value);
        FloorTimes floor;
        floor.fill(NAN);
        for (size_t layers = 0; layers < floor.size(); ++layers) {
            const auto time = run.counters.find("floor" + std::to_string(layers) + "Ms");
            if (time != run.counters.end()) {
                floor[layers] = time->second.value;
            }
        }
        _floors[count][name] = floor;
        for (size_t index = 0; index < std::size(kDrawnAims); ++index) {
            const DrawnAim& aim = kDrawnAims[index];
            const auto time = run.counters.find(std::string(aim.counter));
            const auto ratio = run.counters.find(std::string(aim.ratioCounter));
            const auto layers = run.counters.find("floorLayers");
            const auto passes = run.counters.find("floorPasses");
            const auto frames = run.counters.find("frames");
            const auto cpuRatio = run.counters.find(std::string(aim.cpuRatioCounter));
            if (aim.benchmark == name && time != run.counters.end() && ratio != run.counters.end() &&
                layers != run.counters.end() && frames != run.counters.end() && passes != run.counters.end()) {
                _drawn[count][index] = {.milliseconds = time->second.value,
                                        .ratio = ratio->second.value,
                                        .cpuRatio = cpuRatio != run.counters.end() ? cpuRatio->second.value : 0,
                                        .layers = static_cast<int>(layers->second.value),
                                        .passes = static_cast<int>(passes->second.value),
                                        .frames = static_cast<int>(frames->second.value)};
            }
        }
    }

    void ImportDrawn(const std::string& line) {
        int threads = 0;
        size_t index = 0;
        DrawnFigure figure;
        if (std::sscanf(line.c_str(), "drawn %d %zu %lg %lg %d %d %d %lg", &threads, &index, &figure.milliseconds,
                        &figure.ratio, &figure.layers, &figure.frames, &figure.passes, &figure.cpuRatio) == 8 &&
            index < std::size(kDrawnAims)) {
            _drawn[threads][index] = figure;
        }
    }

    void ImportFloor(const std::string& line) {
        std::istringstream words(line.substr(6));
        int threads = 0;
        std::string benchmark;
        FloorTimes times;
        words >> threads >> benchmark;
        for (double& time : times) {
            std::string word;
            words >> word;
            time = word.empty() ? NAN : std::strtod(word.c_str(), nullptr);
        }
        if (words) {
            _floors[threads][benchmark] = times;
        }
    }

    /// Each drawn figure, with each number of the rasteriser's threads it was measured with: its time and its ratio
    /// to the floor of its run, which must meet the aim with every number. Then the floors themselves.
    void PrintDrawn(int& misses, int& figures) const {
        std::printf("\nDrawn figures, as ratios to the floor of the same run (a clear and read-back, and that many "
                    "full-screen\nblended layers in that many passes, drawn between the frames), each frame against "
                    "the floors drawn\nnearest it; beside, in brackets, the same ratio by the process's time, which "
                    "holds where the\nwall's moves with the cores that the machine leaves the process:\n");
        std::printf("%-44s %6s %6s %6s", "Figure", "Layers", "Passes", "Frames");
        for (const auto& [threads, drawn] : _drawn) {
            std::printf(" %30s", (std::to_string(threads) + " threads: ms, ratio (cpu)").c_str());
        }
        std::printf(" %10s\n", "Aim");
        for (size_t index = 0; index < std::size(kDrawnAims); ++index) {
            const DrawnAim& aim = kDrawnAims[index];
            std::string cells;
            int layers = -1;
            int passes = 0;
            int frames = 0;
            bool measured = false;
            bool met = true;
            for (const auto& [threads, drawn] : _drawn) {
                char cell[40] = "not run";
                if (const auto found = drawn.find(index); found != drawn.end()) {
                    const DrawnFigure& figure = found->second;
                    std::snprintf(cell, sizeof cell, "%.3g ms %.2fx (%.2fx)", figure.milliseconds, figure.ratio,
                                  figure.cpuRatio);
                    layers = figure.layers;
                    passes = figure.passes;
                    frames = frames == 0 ? figure.frames : std::min(frames, figure.frames);
                    measured = true;
                    met = met && figure.ratio < aim.mostRatio;
                }
                char padded[48];
                std::snprintf(padded, sizeof padded, " %30s", cell);
                cells += padded;
            }
            if (!measured) {
                continue;
            }
            ++figures;
            misses += met ? 0 : 1;
            char aimText[24];
            std::snprintf(aimText, sizeof aimText, "< %gx", aim.mostRatio);
            std::printf("%-44.*s %6d %6d %6d%s %10s  %s\n", static_cast<int>(aim.figure.size()), aim.figure.data(),
                        layers, passes, frames, cells.c_str(), aimText, met ? "pass" : "MISS");
        }
        for (const auto& [threads, floors] : _floors) {
            std::printf("The floor with %d threads, ms at 0 to %zu layers:\n", threads, FloorTimes().size() - 1);
            for (const auto& [benchmark, times] : floors) {
                std::printf("  %-36s", benchmark.c_str());
                for (const double time : times) {
                    if (std::isnan(time)) {
                        std::printf("      -");
                    } else {
                        std::printf(" %6.2f", time);
                    }
                }
                std::printf("\n");
            }
        }
    }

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
    /// The drawn figures by the number of the rasteriser's threads, and by their place in `kDrawnAims`.
    std::map<int, std::map<size_t, DrawnFigure>> _drawn;
    /// The floors by the number of the rasteriser's threads, and by benchmark.
    std::map<int, std::map<std::string, FloorTimes>> _floors;
    bool _contextShown = false;
    /// The benchmarks that draw name the rasteriser in their label.
    std::string _renderer;
    std::string _loadAtStart = LoadAverage();
};

/// A family of benchmarks, run in a process of its own. One that draws runs once with each number of the
/// rasteriser's threads in `RasteriserThreadCounts`.
struct Family {
    std::string_view name;
    bool draws = false;
};

/// Memory first; the drawn cascade apart from the windowless one, which draws nothing.
constexpr Family kFamilies[] = {{kMemoryBenchmark},
                                {kDrawnMemoryBenchmark},
                                {"VeteransDayWithEveryFeature/0"},
                                {"VeteransDayWithEveryFeature/1"},
                                {"LaunchToHome"},
                                {"CascadeOn9x9/0"},
                                {"CascadeOn9x9/1", true},
                                {"EncodeSavedState"},
                                {"DecodeSavedState"},
                                {"FrameWith2000Components"},
                                {"InstantiateTemplateOf100Objects"},
                                {"DrawAndReadBack500Sprites", true},
                                {"RoomLoad"},
                                {kRoomMemoryBenchmark},
                                {"RoomFrameWhileCameraMoves", true},
                                {"IdleRoomAfterAutoPause"},
                                {"GardenFrameWhileCameraMoves", true},
                                {"GardenPlantBake"},
                                {"ChatBurstOf1000Arriving"},
                                {"ChatBurstOf1000InAWindow"},
                                {"ChatOf1000MessagesScrolled", true},
                                {"TournamentBoardOf1000RowsScrolled", true},
                                {"MatchResultsRoomPictures"}};

/// Four, as a phone's cores are, and every core of this machine.
constexpr int kFewThreads = 4;

std::vector<int> RasteriserThreadCounts() {
    const int cores = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
    return cores > kFewThreads ? std::vector{kFewThreads, cores} : std::vector{cores};
}

/// Runs the benchmarks that `filter` picks in a child process and takes its figures in. A process of its own keeps
/// a figure from measuring what an earlier benchmark left behind: the GL driver's threads after one that draws, or a
/// heap churned by 200 levels, slow a decode by a sixth. With `threads`, the rasteriser runs that many, which it reads
/// when the first picture opens it. False when the child did not finish.
bool RunApart(AimsReporter& reporter, const std::string& filter, bool quietWithoutMatch,
              std::optional<int> threads = std::nullopt) {
    const std::optional<std::string> figures = velmora::RunInChild([&] {
        if (threads) {
            setenv("LP_NUM_THREADS", std::to_string(*threads).c_str(), 1);
        }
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
    for (const Family& family : kFamilies) {
        const std::string name(family.name);
        const std::string filter = "^" + name + "(/|$)";
        bool done = true;
        if (!family.draws) {
            done = RunApart(reporter, filter, false);
        }
        for (const int threads : family.draws ? RasteriserThreadCounts() : std::vector<int>{}) {
            std::printf("%s, the rasteriser's threads at %d:\n", name.c_str(), threads);
            done = RunApart(reporter, filter, false, threads) && done;
        }
        if (!done) {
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
