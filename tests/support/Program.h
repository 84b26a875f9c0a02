#pragma once

#include "engine/core/Strings.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velmora {

/// How long any one exchange with a program may take before the test gives up on it.
inline constexpr std::chrono::seconds kPatience{60};

/// A program beside the tests, fed on its standard input and read line by line; it is ended with the object.
class Program {
public:
    explicit Program(const std::vector<std::string>& arguments) {
        int input[2];
        int output[2];
        if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipes");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, input[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        // Nothing else of the test's: a server in the test that closed a connection would find it held open here.
        posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
        std::vector<char*> argv;
        for (const std::string& argument : arguments) {
            argv.push_back(const_cast<char*>(argument.c_str()));
        }
        argv.push_back(nullptr);
        const int failed = posix_spawn(&_id, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(input[0]);
        close(output[1]);
        _input = input[1];
        _output = output[0];
        if (failed != 0) {
            _id = 0;
            throw std::runtime_error(Concat(arguments[0], " did not start"));
        }
    }
    ~Program() { Stop(); }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void Send(const std::string& line) {
        const std::string text = line + "\n";
        if (write(_input, text.data(), text.size()) != static_cast<ssize_t>(text.size())) {
            throw std::runtime_error(Concat("could not send: ", line));
        }
    }

    /// The next line it writes; nothing once it has closed its output or been silent for `patience`.
    std::optional<std::string> ReadLine(std::chrono::milliseconds patience = kPatience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (size_t end; (end = _pending.find('\n')) == std::string::npos;) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            pollfd ready{.fd = _output, .events = POLLIN};
            if (left.count() <= 0 || poll(&ready, 1, static_cast<int>(left.count())) <= 0) {
                return std::nullopt;
            }
            char buffer[4096];
            const ssize_t read = ::read(_output, buffer, sizeof buffer);
            if (read <= 0) {
                return std::nullopt;
            }
            _pending.append(buffer, read);
        }
        const size_t end = _pending.find('\n');
        std::string line = _pending.substr(0, end);
        _pending.erase(0, end + 1);
        return line;
    }

    /// Runs the commands and answers what they printed, up to a marker that the driver echoes after them.
    std::string Run(const std::string& commands) {
        const std::string marker = Concat("-- end of ", ++_runs);
        Send(commands);
        Send("echo " + marker);
        std::string printed;
        for (std::optional<std::string> line; (line = ReadLine()) && *line != marker;) {
            printed += *line + "\n";
        }
        return printed;
    }

    /// Whether it ends by itself within `patience`, which a stopped backend must not prevent.
    bool EndsWithin(std::chrono::milliseconds patience) {
        const auto deadline = std::chrono::steady_clock::now() + patience;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(_id, nullptr, WNOHANG) == _id) {
                _id = 0;
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }

    void Stop() {
        if (_input >= 0) {
            close(std::exchange(_input, -1));
        }
        if (_id > 0 && !EndsWithin(std::chrono::seconds(2))) {
            kill(_id, SIGKILL);
            waitpid(std::exchange(_id, 0), nullptr, 0);
        }
        if (_output >= 0) {
            close(std::exchange(_output, -1));
        }
    }

    int Id() const { return _id; }

private:
    pid_t _id = 0;
    int _input = -1;
    int _output = -1;
    std::string _pending;
    int _runs = 0;
};

} // namespace velmora
