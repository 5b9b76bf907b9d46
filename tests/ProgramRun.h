// Runs a program as a child process with chosen standard streams and
// collects what it writes, for tests that look at a built executable from outside.
#ifndef VITRINE_TESTS_PROGRAMRUN_H
#define VITRINE_TESTS_PROGRAMRUN_H

#include <string>
#include <vector>

enum class InputSetup { empty, closed };
enum class OutputSetup { captured, full, closed };
enum class EnvironmentSetup { inherited, empty };

struct ProgramSetup {
    std::vector<std::string> arguments;
    InputSetup input = InputSetup::empty;
    OutputSetup output = OutputSetup::captured;
    EnvironmentSetup environment = EnvironmentSetup::inherited;
};

struct ProgramOutcome {
    int exitStatus = -1;  // -1 unless the program exited normally
    std::string standardOutput;
    std::string standardError;
};

ProgramOutcome runProgram(const std::string& path, const ProgramSetup& setup);

#endif
