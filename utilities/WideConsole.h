// The wide console stream, routed so that its writes and those of the narrow
// console stream reach standard output together, in the order they are made.
#ifndef VITRINE_UTILITIES_WIDECONSOLE_H
#define VITRINE_UTILITIES_WIDECONSOLE_H

#include <ostream>

// std::wcout, whose characters are converted by its locale and handed to the
// buffer std::cout has at the moment of each write. Standard output thus only
// ever receives bytes, whichever stream writes first. The route is made by
// the first call: writes that go straight to std::wcout before then are not
// routed, and standard output may then refuse or garble what follows.
std::wostream& wideConsole();

// What flushConsole found: whether every write to either console stream went
// through and, where one did not, the reason the system gave for the failure
// that the flush met, an errno value, or 0 where none is known (the write
// failed before the flush, or the system gave no reason).
struct ConsoleFlush {
    bool written;
    int error;
};

// Flushes both console streams, std::cout first.
ConsoleFlush flushConsole();

#endif
