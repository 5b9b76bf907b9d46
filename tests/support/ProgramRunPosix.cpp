// Runs a program with fork and execve; the child's streams are pipes, files or closed.

#include "ProgramRun.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace {

// Reads errno, so call it straight after the failing call, before anything else can change it.
[[noreturn]] void throwSystemError(const char* what)
{
    throw std::system_error(errno, std::generic_category(), what);
}

// Points descriptor target at the file, or closes target when path is null.
void redirect(int target, const char* path, int flags)
{
    if (path == nullptr) {
        close(target);
        return;
    }
    const int descriptor = open(path, flags);
    if (descriptor < 0 || dup2(descriptor, target) < 0) {
        // _exit, not exit: the forked child must not run the parent's exit handlers or flush its
        // copied stdio buffers.
        _exit(127);
    }
    close(descriptor);
}

// Runs in the child after fork and never returns: it ends in execve or _exit.
void startChild(const std::string& path,
                const ProgramSetup& setup,
                int outputPipe,
                int readerlessPipe,
                int errorPipe)
{
    redirect(STDIN_FILENO, setup.input == InputSetup::empty ? "/dev/null" : nullptr, O_RDONLY);
    switch (setup.output) {
    case OutputSetup::captured:
        // The copy made by dup2 lacks the close-on-exec flag, so it outlives execve while the
        // original pipe ends close there.
        dup2(outputPipe, STDOUT_FILENO);
        break;
    case OutputSetup::full:
        redirect(STDOUT_FILENO, "/dev/full", O_WRONLY);
        break;
    case OutputSetup::closed:
        redirect(STDOUT_FILENO, nullptr, 0);
        break;
    case OutputSetup::readerGone:
        // Ignored, so that a write fails with EPIPE instead of ending the child.
        signal(SIGPIPE, SIG_IGN);
        dup2(readerlessPipe, STDOUT_FILENO);
        break;
    case OutputSetup::readerGoneSigpipe:
        // An ignored signal stays ignored across execve, so the default is set here in case the
        // parent ignores SIGPIPE.
        signal(SIGPIPE, SIG_DFL);
        dup2(readerlessPipe, STDOUT_FILENO);
        break;
    }
    dup2(errorPipe, STDERR_FILENO);

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(path.c_str()));
    for (const std::string& argument : setup.arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);
    char* noEnvironment[] = {nullptr};
    execve(path.c_str(),
           argv.data(),
           setup.environment == EnvironmentSetup::empty ? noEnvironment : environ);
    // Reached only when execve fails; the parent then sees exit status 127.
    _exit(127);
}

// Reads both pipes to their ends, whichever the child fills first.
void collect(int outputPipe, int errorPipe, ProgramOutcome& outcome)
{
    std::array<pollfd, 2> pipes{{{outputPipe, POLLIN, 0}, {errorPipe, POLLIN, 0}}};
    std::array<std::string*, 2> texts{&outcome.standardOutput, &outcome.standardError};
    int openPipes = 2;
    while (openPipes > 0) {
        // No timeout: waits until a pipe has data or its writers are gone. Entries whose fd is -1
        // are skipped by poll.
        if (poll(pipes.data(), pipes.size(), -1) < 0) {
            if (errno == EINTR) {
                continue;
            }
            throwSystemError("poll");
        }
        for (std::size_t index = 0; index < pipes.size(); ++index) {
            // Any event counts, not just POLLIN: a hang-up can arrive alone, and the read below
            // then returns 0 and retires the pipe.
            if (pipes[index].fd < 0 || pipes[index].revents == 0) {
                continue;
            }
            char chunk[4096];
            const ssize_t count = read(pipes[index].fd, chunk, sizeof chunk);
            if (count > 0) {
                texts[index]->append(chunk, static_cast<std::size_t>(count));
            } else if (count == 0 || errno != EINTR) {
                close(pipes[index].fd);
                pipes[index].fd = -1;
                --openPipes;
            }
        }
    }
}

}  // namespace

ProgramOutcome runProgram(const std::string& path, const ProgramSetup& setup)
{
    int outputPipe[2];
    int readerlessPipe[2];
    int errorPipe[2];
    if (pipe2(outputPipe, O_CLOEXEC) != 0 || pipe2(readerlessPipe, O_CLOEXEC) != 0 ||
        pipe2(errorPipe, O_CLOEXEC) != 0) {
        throwSystemError("pipe2");
    }
    // Closed before fork so that neither process holds a reading end, and a write to this pipe
    // raises SIGPIPE or fails with EPIPE.
    close(readerlessPipe[0]);
    const pid_t child = fork();
    if (child < 0) {
        throwSystemError("fork");
    }
    if (child == 0) {
        startChild(path, setup, outputPipe[1], readerlessPipe[1], errorPipe[1]);
    }
    // The parent's writing ends must go before collect, which would otherwise never see end of
    // file.
    close(outputPipe[1]);
    close(readerlessPipe[1]);
    close(errorPipe[1]);

    ProgramOutcome outcome;
    // Drained before waitpid: a child blocked on a full pipe would never exit.
    collect(outputPipe[0], errorPipe[0], outcome);

    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) {
            throwSystemError("waitpid");
        }
    }
    // A child ended by a signal keeps exitStatus at -1.
    if (WIFEXITED(status)) {
        outcome.exitStatus = WEXITSTATUS(status);
    }
    if (WIFSIGNALED(status)) {
        outcome.terminatingSignal = WTERMSIG(status);
    }
    return outcome;
}
