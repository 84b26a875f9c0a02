/*
 * Forks, runs the body in the child and carries its text back to the parent through a pipe, with
 * the exit status telling whether the text is whole.
 */
#include "driver/ChildProcess.h"

#include <cerrno>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace velmora {

std::optional<std::string> RunInChild(const std::function<std::string()>& body) {
    int fds[2];
    if (pipe(fds) != 0) {
        return std::nullopt;
    }
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t child = fork();
    if (child < 0) {
        close(fds[0]);
        close(fds[1]);
        return std::nullopt;
    }
    if (child == 0) {
        close(fds[0]);
        const std::string text = body();
        size_t written = 0;
        while (written < text.size()) {
            const ssize_t step = write(fds[1], text.data() + written, text.size() - written);
            if (step <= 0) {
                break;
            }
            written += static_cast<size_t>(step);
        }
        std::fflush(stdout);
        std::fflush(stderr);
        // A text cut short exits with 1, which the parent turns into nothing.
        _exit(written == text.size() ? 0 : 1);
    }
    // While the parent held this end open, its read would never meet the end of the pipe.
    close(fds[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t got; (got = read(fds[0], buffer, sizeof buffer)) > 0;) {
        text.append(buffer, static_cast<size_t>(got));
    }
    close(fds[0]);
    int status = 0;
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return std::nullopt;
    }
    return text;
}

} // namespace velmora
