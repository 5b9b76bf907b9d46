// Runs a program with CreateProcess; the child's standard handles are pipes,
// the NUL device or absent.

#include "ProgramRun.h"

#include <windows.h>

#include <system_error>
#include <utility>

namespace {

// Starts a child from a quoted command line, collects what it writes and returns that with its
// exit code. runProgram first sets up the input and both pipes, picks the output handle, then
// starts the process. Afterwards it must close its own copies of the writing ends, since the reads
// end only when no writer is left. A helper thread drains standard error while the calling thread
// drains standard output, and both are joined by waits before the outcome is returned. Set-up
// failures leave as std::system_error, with the Handle objects closing what was already open.
[[noreturn]] void throwLastError(const char* what)
{
    throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

// Owns one handle and closes it.
class Handle {
public:
    Handle() = default;
    explicit Handle(HANDLE handle) : handle_(handle) {}
    ~Handle() { reset(); }
    Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
    Handle& operator=(Handle&& other) noexcept
    {
        reset();
        handle_ = std::exchange(other.handle_, nullptr);
        return *this;
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HANDLE get() const { return handle_; }
    void reset()
    {
        // Two values mean no handle: CreateFile reports failure with INVALID_HANDLE_VALUE,
        // CreateThread with null.
        if (handle_ != nullptr && handle_ != INVALID_HANDLE_VALUE) {
            CloseHandle(handle_);
        }
        handle_ = nullptr;
    }

private:
    HANDLE handle_ = nullptr;
};

// TRUE makes handles created with these attributes inheritable, which CreateProcess needs to pass
// them on.
SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};

// A pipe whose writing end the child inherits and whose reading end it does not.
struct Pipe {
    Handle reading;
    Handle writing;
};

Pipe makePipe()
{
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inheritable, 0)) {
        throwLastError("CreatePipe");
    }
    Pipe pipe{Handle(reading), Handle(writing)};
    // Both ends are created inheritable. A child holding a copy of the reading end would keep the
    // pipe open, so its writes would not fail once the parent closed its own end.
    SetHandleInformation(reading, HANDLE_FLAG_INHERIT, 0);
    return pipe;
}

// One argument as the C run-time splits a command line: in quotes, with the
// backslashes before a quote doubled and the quote escaped.
std::string quoted(const std::string& argument)
{
    std::string result = "\"";
    std::size_t backslashes = 0;
    for (const char character : argument) {
        if (character == '\\') {
            ++backslashes;
            continue;
        }
        // Backslashes are held back until the next character shows whether they need doubling. One
        // backslash before a quote becomes 2 * 1 + 1 = 3, then the quote; one before a letter
        // stays one.
        result.append(character == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        backslashes = 0;
        result += character;
    }
    // Trailing backslashes precede the closing quote, so two become four; undoubled, they could
    // escape it.
    result.append(2 * backslashes, '\\');
    result += '"';
    return result;
}

void readToEnd(HANDLE pipe, std::string& text)
{
    char chunk[4096];
    DWORD count = 0;
    // ReadFile fails once the writing ends are all closed and the pipe is empty, which ends the
    // loop.
    while (ReadFile(pipe, chunk, sizeof chunk, &count, nullptr) && count > 0) {
        text.append(chunk, count);
    }
}

struct Drain {
    HANDLE pipe;
    std::string* text;
};

DWORD WINAPI drainPipe(void* context)
{
    const Drain& drain = *static_cast<const Drain*>(context);
    readToEnd(drain.pipe, *drain.text);
    return 0;
}

}  // namespace

ProgramOutcome runProgram(const std::string& path, const ProgramSetup& setup)
{
    Handle input;
    if (setup.input == InputSetup::empty) {
        input = Handle(CreateFileA("NUL",
                                   GENERIC_READ,
                                   FILE_SHARE_READ | FILE_SHARE_WRITE,
                                   &inheritable,
                                   OPEN_EXISTING,
                                   0,
                                   nullptr));
        if (input.get() == INVALID_HANDLE_VALUE) {
            throwLastError("CreateFile NUL");
        }
    }
    Pipe output = makePipe();
    Pipe error = makePipe();

    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = input.get() != nullptr ? input.get() : INVALID_HANDLE_VALUE;
    startup.hStdError = error.writing.get();
    switch (setup.output) {
    case OutputSetup::captured:
        startup.hStdOutput = output.writing.get();
        break;
    case OutputSetup::full:
        throw std::system_error(std::make_error_code(std::errc::not_supported), "no full device");
    case OutputSetup::readerGoneSigpipe:
        throw std::system_error(std::make_error_code(std::errc::not_supported), "no SIGPIPE");
    case OutputSetup::closed:
        startup.hStdOutput = INVALID_HANDLE_VALUE;
        break;
    case OutputSetup::readerGone:
        // With the reading end closed before the child starts, its writes to standard output fail.
        output.reading.reset();
        startup.hStdOutput = output.writing.get();
        break;
    }

    std::string commandLine = quoted(path);
    for (const std::string& argument : setup.arguments) {
        commandLine += ' ';
        commandLine += quoted(argument);
    }
    // Two NULs form an empty environment block; a null pointer instead gives the child this
    // process's environment.
    char emptyEnvironment[] = {'\0', '\0'};
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(nullptr,
                        commandLine.data(),
                        nullptr,
                        nullptr,
                        TRUE,
                        0,
                        setup.environment == EnvironmentSetup::empty ? emptyEnvironment : nullptr,
                        nullptr,
                        &startup,
                        &process)) {
        throwLastError("CreateProcess");
    }
    const Handle processHandle(process.hProcess);
    const Handle threadHandle(process.hThread);
    input.reset();
    output.writing.reset();
    error.writing.reset();

    ProgramOutcome outcome;
    Drain errorDrain{error.reading.get(), &outcome.standardError};
    // Reading the pipes one after the other could deadlock: the child may block on a full error
    // pipe while this thread waits for output.
    const Handle errorReader(CreateThread(nullptr, 0, drainPipe, &errorDrain, 0, nullptr));
    if (errorReader.get() == nullptr) {
        throwLastError("CreateThread");
    }
    if (output.reading.get() != nullptr) {
        readToEnd(output.reading.get(), outcome.standardOutput);
    }
    // errorDrain and outcome are locals the thread uses, so it must finish before they are
    // returned or destroyed.
    WaitForSingleObject(errorReader.get(), INFINITE);
    WaitForSingleObject(processHandle.get(), INFINITE);

    DWORD exitCode = 0;
    if (GetExitCodeProcess(processHandle.get(), &exitCode)) {
        // Codes above INT_MAX turn negative: 0xC0000005 becomes -1073741819.
        outcome.exitStatus = static_cast<int>(exitCode);
    }
    return outcome;
}
