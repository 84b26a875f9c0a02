// Plays every packaged level by the game's own suggested moves over many seeds, a process to a core, and prints each
// level's win rate. The engine is one per process, so the workers are forked before any of them starts one.

#include "app/App.h"
#include "driver/ChildProcess.h"
#include "driver/Driver.h"
#include "driver/PuzzleDriver.h"
#include "engine/app/Engine.h"
#include "engine/core/Strings.h"
#include "game/levels/PuzzleManager.h"
#include "messages/puzzle/PuzzleMessage.h"
#include "puzzle/control/GameController.h"
#include "puzzle/control/GameFlow.h"
#include "puzzle/control/LevelMoves.h"
#include "puzzle/control/LevelRules.h"
#include "services/Hooks.h"
#include "tools/debug/PuzzleEditorBehaviour.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <iostream>
#include <poll.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using namespace velmora;

namespace {

// Passed to the engine at every start, so the clock does not differ between two runs of the same
// level and seed.
constexpr int64_t kStartTime = 1790000000;
/// The schedules that new and old players play, in that order.
constexpr int kSchedules[] = {507, 118};
/// More than any level allows with every extra move bought.
constexpr int kMostMoves = 200;
// Lies outside the job numbers, which start at 0, so it can travel through the same pipe as a stop
// sign.
constexpr int kNoJob = -1;

/// A level as the table shows it, and what the workers need to play it.
struct LevelRow {
    int id = 0;
    int schedule = 0;
    // Counts from 1 within the schedule, so two schedules can both have a level 12; the id tells
    // them apart.
    int number = 0;
    std::string ruleset;
    int moves = 0;
    std::string goal;
    std::string difficulty;
};

// One game's outcome. It crosses the pipe as plain integers, so a field added here must also go
// into the message that RunWorker writes and PlayAll reads.
struct Result {
    bool won = false;
    int movesLeft = 0;
    bool repaired = false;
    bool fault = false;
};

// Sums over one level's games. Moves left and repairs are added for wins alone, so their averages
// are taken over wins and not over games.
struct Tally {
    int games = 0;
    int wins = 0;
    int movesLeftAtWins = 0;
    int repairedWins = 0;
    int faults = 0;
};

// Set by the log observer and emptied before each game. Every worker has its own copy after the
// fork, so games in other processes cannot overwrite it.
std::string firstException;

LaunchOptions OptionsFor(int seed) {
    // The process id keeps workers apart on disk. The path does not depend on the seed, which lets
    // PlayOne ask for it again when it deletes the folder.
    return {.dataFolder = std::filesystem::temp_directory_path() / Concat("velmora-winrates-", getpid()),
            .backend = "off",
            .seed = static_cast<uint64_t>(seed),
            .now = kStartTime,
            .locale = "en_US"};
}

std::string GoalText(const PuzzleMessage& level) {
    std::vector<std::string> items;
    for (const auto& [item, amount] : level.RecipeAmounts()) {
        items.push_back(Concat(amount, " ", item->ToString()));
    }
    // A level without a goal message is listed under the Recipe type.
    const std::string kind = Concat(level.goal ? level.goal->levelType : LevelType::Recipe);
    return Concat(kind, ": ", Join(items, ", "));
}

/// The levels of each schedule in the order a player meets them: every set once, the first set first.
std::vector<LevelRow> ListLevels() {
    Engine::Start(OptionsFor(1));
    // Rows hold plain numbers and strings, so they outlive the engine. The inner block ends the
    // driver and drops the level pointers before the shutdown.
    std::vector<LevelRow> rows;
    {
        Driver driver;
        PuzzleDriver(driver).WaitForApplication();
        for (const int schedule : kSchedules) {
            int number = 0;
            for (const int id : PuzzleManager::PuzzleIdsInOrder(schedule)) {
                const Ptr<PuzzleMessage> level = PuzzleManager::Instance().GetPuzzleByPuzzleId(id, 0, 0, -1);
                if (!level) {
                    // An id without a level is passed over before the number is raised, so the
                    // numbering has no gaps: if the second of three ids is missing, the others
                    // become 1 and 2.
                    continue;
                }
                // The harder test comes first, so a level that passes both is shown as super hard.
                const std::string difficulty = IsSuperHardLevel(*level) ? "super hard"
                                               : IsHardLevel(*level)    ? "hard"
                                                                        : "";
                rows.push_back({id, schedule, ++number, Concat(level->ruleset), level->resourceAmount, GoalText(*level),
                                difficulty});
            }
        }
    }
    Engine::Shutdown();
    return rows;
}

/// The list comes from a process of its own, so that no engine has run in the one that forks the workers.
std::vector<LevelRow> ListLevelsApart() {
    const std::optional<std::string> bytes = RunInChild([] {
        std::ostringstream text;
        for (const LevelRow& row : ListLevels()) {
            // One line a level, seven fields in the order that ListLevelsApart reads them. A tab
            // or line break inside a field would shift the rest. The tab at the end closes the
            // difficulty, which is often empty, like any other field.
            text << row.id << '\t' << row.schedule << '\t' << row.number << '\t' << row.ruleset << '\t' << row.moves
                 << '\t' << row.goal << '\t' << row.difficulty << "\t\n";
        }
        return text.str();
    });
    if (!bytes) {
        throw std::runtime_error("the list of levels could not be made");
    }
    std::vector<LevelRow> rows;
    std::istringstream lines(*bytes);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        LevelRow row;
        std::string number;
        std::string schedule;
        std::string id;
        std::string moves;
        std::getline(fields, id, '\t');
        std::getline(fields, schedule, '\t');
        std::getline(fields, number, '\t');
        std::getline(fields, row.ruleset, '\t');
        std::getline(fields, moves, '\t');
        std::getline(fields, row.goal, '\t');
        std::getline(fields, row.difficulty, '\t');
        // A field that is not a number makes stoi throw, which main reports before any worker is
        // started.
        row.id = std::stoi(id);
        row.schedule = std::stoi(schedule);
        row.number = std::stoi(number);
        row.moves = std::stoi(moves);
        rows.push_back(row);
    }
    if (rows.empty()) {
        throw std::runtime_error("no levels were found; is the content built?");
    }
    return rows;
}

// Plays one game from engine start to shutdown and turns whatever goes wrong into a fault, so that
// one bad game does not stop the worker. An exception thrown before the outcome is read leaves the
// game counted as a loss.
Result PlayOne(const LevelRow& row, int seed) {
    Result result;
    firstException.clear();
    Engine::Start(OptionsFor(seed));
    try {
        Driver driver;
        PuzzleDriver puzzle(driver);
        puzzle.WaitForApplication();
        // As the level runner seeds each of its runs.
        PuzzleEditorBehaviour::SeedRun(seed);
        puzzle.EnterPuzzle(row.id, row.number, seed);
        const auto repairs = New<int>(0);
        const auto timeouts = New<int>(0);
        // The hook stays installed after this block, through the shutdown as well, so it holds its
        // own copies of the two pointers and no references to locals.
        Hooks().addClientEvent = [repairs, timeouts](const std::string& category, const auto&) {
            *repairs += category == "fixBadRecipe";
            *timeouts += category == "animationTimeout";
        };
        std::string viewFault;
        // Ends when no suggested move is played, when the view shows a fault, or at the move
        // limit, which stops a level that would go on for ever. The view is not checked once the
        // level is over.
        for (int moves = 0; moves < kMostMoves && viewFault.empty() && puzzle.PlaySuggestedMove(); ++moves) {
            viewFault = PuzzleDriver::IsOver() ? "" : PuzzleDriver::FindViewFault();
        }
        GameController& game = GameController::Instance();
        result.won = game.Flow().IsWon();
        result.movesLeft = game.Moves().MovesLeft();
        result.repaired = *repairs > 0;
        // A game that stopped without being over is a fault too, even if the view was in order. A
        // fault does not cancel a win: both are counted.
        result.fault = !PuzzleDriver::IsOver() || *timeouts > 0 || !viewFault.empty();
        if (result.fault) {
            std::cerr << "\nlevel " << row.number << " (" << row.id << "), seed " << seed << ": "
                      << (viewFault.empty() ? Concat(*timeouts, " animations ran out of time") : viewFault) << '\n';
        }
    } catch (const std::exception& error) {
        std::cerr << "\nlevel " << row.number << " (" << row.id << "), seed " << seed << ": " << error.what() << '\n';
        result.fault = true;
    }
    // Reached after a normal game and after an exception alike, since the next game in this
    // process starts the engine again. Deleting the folder keeps saved data from reaching that
    // game.
    Engine::Shutdown();
    std::filesystem::remove_all(OptionsFor(seed).dataFolder);
    // Looked at after the shutdown, so an exception logged while the engine stops counts as well.
    if (!firstException.empty()) {
        std::cerr << "\nlevel " << row.number << " (" << row.id << "), seed " << seed << ": " << firstException << '\n';
        result.fault = true;
    }
    return result;
}

/// Answers the next game's number from the pipe, or kNoJob at the end.
int ReadJob(int fd) {
    int job = kNoJob;
    // A closed pipe, an error and a short read all end the worker in the same way as the stop
    // sign.
    return read(fd, &job, sizeof job) == sizeof job ? job : kNoJob;
}

[[noreturn]] void RunWorker(const std::vector<LevelRow>& rows, int seeds, int jobs, int results) {
    for (int job = ReadJob(jobs); job != kNoJob; job = ReadJob(jobs)) {
        // A job number holds both level and seed. With 20 seeds, job 45 is row 2 and seed 6, as 45
        // / 20 is 2 and the remainder 5 becomes 6; seeds start at 1.
        const LevelRow& row = rows[static_cast<size_t>(job / seeds)];
        const Result result = PlayOne(row, job % seeds + 1);
        const int message[] = {job, result.won, result.movesLeft, result.repaired, result.fault};
        if (write(results, message, sizeof message) != sizeof message) {
            break;
        }
    }
    std::cout.flush();
    // Leaves without running the exit handlers and static destructors copied from the parent. It
    // does not flush streams either, hence the flush before it.
    _exit(EXIT_SUCCESS);
}

struct Worker {
    pid_t pid = 0;
    int jobs = -1;
    int results = -1;
};

// Forks a worker with a pipe each way. The child gets the rows as its copy of the parent's memory,
// so job numbers are all it has to be sent, and it does not return from RunWorker.
Worker StartWorker(const std::vector<LevelRow>& rows, int seeds) {
    int toWorker[2];
    int fromWorker[2];
    if (pipe(toWorker) != 0 || pipe(fromWorker) != 0) {
        throw std::runtime_error("no pipe for a worker");
    }
    const pid_t pid = fork();
    if (pid == 0) {
        close(toWorker[1]);
        close(fromWorker[0]);
        RunWorker(rows, seeds, toWorker[0], fromWorker[1]);
    }
    close(toWorker[0]);
    close(fromWorker[1]);
    return {pid, toWorker[1], fromWorker[0]};
}

// Hands over the next job, or the stop sign once none is left, and then closes both ends. The sign
// is sent outright because workers forked later also hold the earlier pipes' ends, so closing
// alone would not end the reading.
void SendJob(Worker& worker, int& next, int total) {
    const int job = next < total ? next++ : kNoJob;
    if (write(worker.jobs, &job, sizeof job) != sizeof job || job == kNoJob) {
        close(worker.jobs);
        close(worker.results);
        worker.jobs = -1;
        worker.results = -1;
    }
}

std::vector<Tally> PlayAll(const std::vector<LevelRow>& rows, int seeds, int workerCount) {
    const int total = static_cast<int>(rows.size()) * seeds;
    std::vector<Worker> workers;
    // No more workers than games, so each has a first job; with no rows none is started and the
    // table has just its headings.
    for (int i = 0; i < std::min(workerCount, total); ++i) {
        workers.push_back(StartWorker(rows, seeds));
    }
    int next = 0;
    for (Worker& worker : workers) {
        SendJob(worker, next, total);
    }
    std::vector<Tally> tallies(rows.size());
    const auto started = std::chrono::steady_clock::now();
    for (int done = 0; done < total;) {
        std::vector<pollfd> waiting;
        for (const Worker& worker : workers) {
            // Built in the order of the workers, so one index serves both lists. A finished
            // worker's descriptor is -1, which poll skips.
            waiting.push_back({worker.results, POLLIN, 0});
        }
        if (poll(waiting.data(), waiting.size(), -1) < 0) {
            throw std::runtime_error("poll failed");
        }
        for (size_t i = 0; i < workers.size(); ++i) {
            if (waiting[i].revents == 0 || workers[i].results < 0) {
                continue;
            }
            int message[5];
            // A worker that died shows up as a hang-up, and the read then returns too few bytes.
            if (read(workers[i].results, message, sizeof message) != sizeof message) {
                throw std::runtime_error(Concat("worker ", workers[i].pid, " ended early"));
            }
            Tally& tally = tallies[static_cast<size_t>(message[0] / seeds)];
            ++tally.games;
            tally.wins += message[1];
            tally.movesLeftAtWins += message[1] ? message[2] : 0;
            tally.repairedWins += message[1] && message[3];
            tally.faults += message[4];
            ++done;
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            // The count is raised first, so the division is by at least 1. After 50 of 200 games
            // in 100 s, 100 / 50 * 150 gives 300 s to go. It goes to the error stream, apart from
            // the table.
            std::cerr << fmt::format("\r{}/{} games, {:.0f} s, about {:.0f} s to go   ", done, total, seconds,
                                     seconds / done * (total - done))
                      << std::flush;
            SendJob(workers[i], next, total);
        }
    }
    std::cerr << '\n';
    for (Worker& worker : workers) {
        if (worker.jobs >= 0) {
            close(worker.jobs);
        }
        if (worker.results >= 0) {
            close(worker.results);
        }
        waitpid(worker.pid, nullptr, 0);
    }
    return tallies;
}

void PrintTable(const std::vector<LevelRow>& rows, const std::vector<Tally>& tallies) {
    std::cout << "| Level | Id | Ruleset | Moves | Goal | Win rate | Moves left | Repaired wins | Faults |\n"
              << "|---|---|---|---|---|---|---|---|---|\n";
    for (size_t i = 0; i < rows.size(); ++i) {
        const LevelRow& row = rows[i];
        const Tally& tally = tallies[i];
        // Level 12 of the first schedule is shown as 12, and level 12 of the second as 118/12.
        const std::string number =
            row.schedule == kSchedules[0] ? Concat(row.number) : Concat(row.schedule, "/", row.number);
        // Seven wins in 20 games print as 35%, and 30 moves left over those wins as 4.3. A level
        // without a win gets a dash, which avoids dividing by zero.
        std::cout << fmt::format("| {}{} | {} | {} | {} | {} | {:.0f}% | {} | {} | {} |\n", number,
                                 row.difficulty.empty() ? "" : " (" + row.difficulty + ")", row.id, row.ruleset,
                                 row.moves, row.goal, 100.0 * tally.wins / std::max(tally.games, 1),
                                 tally.wins ? fmt::format("{:.1f}", double(tally.movesLeftAtWins) / tally.wins) : "-",
                                 tally.repairedWins, tally.faults);
    }
}

} // namespace

int main(int argc, char** argv) {
    int seeds = 20;
    // The core count may be reported as 0 when it is unknown, which still has to give one worker.
    int workerCount = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    std::vector<int> only;
    CLI::App commandLine("Plays every packaged level by its hints over many seeds and prints the win rates.",
                         "velmora-winrates");
    commandLine.add_option("SEEDS", seeds, "Games of each level (default 20)")->check(CLI::PositiveNumber);
    commandLine.add_option("--jobs", workerCount, "Processes playing at once (default: one a core)")
        ->check(CLI::PositiveNumber);
    commandLine.add_option("--levels", only, "Only these level ids");
    CLI11_PARSE(commandLine, argc, argv);

    // Set before the workers are forked, so each inherits it. Keeping the first exception shows
    // the cause and not what followed from it.
    Log::SetObserver([](LogLevel level, const std::string& text) {
        if (level == LogLevel::Exception && firstException.empty()) {
            firstException = text;
        }
    });
    try {
        std::vector<LevelRow> rows = ListLevelsApart();
        if (!only.empty()) {
            // Filtered after the numbering, so a chosen level keeps the number it has in the full
            // list.
            std::erase_if(rows, [&](const LevelRow& row) { return std::ranges::find(only, row.id) == only.end(); });
        }
        // Text still in the buffer would be copied into each worker by the fork and printed again
        // by its flush.
        std::cout.flush();
        PrintTable(rows, PlayAll(rows, seeds, workerCount));
    } catch (const std::exception& error) {
        std::cerr << "velmora-winrates: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}
