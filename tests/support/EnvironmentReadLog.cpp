// A library to load into a program with LD_PRELOAD: its getenv and
// secure_getenv answer as the C library's do and name each variable asked
// for on standard error, "environment read: NAME", one a line.

#include <cstddef>
#include <cstring>

#include <unistd.h>

namespace {

// Written with write(2) alone: no stream or allocation, which could ask for
// the environment again.
void sayRead(const char* name)
{
    const char said[] = "environment read: ";
    const char lineEnd = '\n';
    // What the write says is of no use here: there is nowhere else to report it.
    static_cast<void>(::write(STDERR_FILENO, said, sizeof said - 1));
    static_cast<void>(::write(STDERR_FILENO, name, std::strlen(name)));
    static_cast<void>(::write(STDERR_FILENO, &lineEnd, 1));
}

char* valueOf(const char* name)
{
    const std::size_t length = std::strlen(name);
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) {
        if (std::strncmp(*entry, name, length) == 0 && (*entry)[length] == '=') {
            return *entry + length + 1;
        }
    }
    return nullptr;
}

}  // namespace

// NOLINTBEGIN(readability-inconsistent-declaration-parameter-name): the C library's names
extern "C" char* getenv(const char* name)
{
    sayRead(name);
    return valueOf(name);
}

extern "C" char* secure_getenv(const char* name)
{
    sayRead(name);
    return valueOf(name);
}
// NOLINTEND(readability-inconsistent-declaration-parameter-name)
