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

// Flushes both console streams; false if any write to either has failed.
bool flushConsole();

#endif
