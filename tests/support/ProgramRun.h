// Runs a program as a child process with chosen standard streams and
// collects what it writes, for tests that look at a built executable from outside.
#ifndef VITRINE_TESTS_PROGRAMRUN_H
#define VITRINE_TESTS_PROGRAMRUN_H

#include <string>
#include <vector>

enum class InputSetup { empty, closed };
// full: a device that takes no byte (/dev/full). readerGone: a pipe whose
// reading end is closed before the program starts, with SIGPIPE ignored;
// readerGoneSigpipe: the same with SIGPIPE's default disposition. full and
// readerGoneSigpipe exist on POSIX alone: on Windows runProgram throws
// std::system_error for them.
enum class OutputSetup { captured, full, closed, readerGone, readerGoneSigpipe };
enum class EnvironmentSetup { inherited, empty };

struct ProgramSetup {
    std::vector<std::string> arguments;
    InputSetup input = InputSetup::empty;
    OutputSetup output = OutputSetup::captured;
    EnvironmentSetup environment = EnvironmentSetup::inherited;
};

struct ProgramOutcome {
    int exitStatus = -1;        // -1 unless the program exited normally
    int terminatingSignal = 0;  // the signal that ended the program, 0 if none
    std::string standardOutput;
    std::string standardError;
};

// Throws std::system_error if the program cannot be started or waited for.
ProgramOutcome runProgram(const std::string& path, const ProgramSetup& setup);

#endif
