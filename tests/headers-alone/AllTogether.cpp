// Every header of the program in one file, something of each used: two
// headers that share an include guard hide one another here.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "Headings.h"
#include "WideConsole.h"
#include "Widget.h"

// The program builds as ISO C++, without the compiler's extensions, so that
// code leaning on one fails here as it would on another compiler.
#if (defined(__GNUC__) || defined(__clang__)) && !defined(__STRICT_ANSI__)
#error "built with the compiler's extensions on (-std=gnu++...), not as ISO C++"
#endif

bool useEachHeader()
{
    const Vitrine<Widget> held(Widget("text"));
    majorHeading(Convert<Vitrine<Widget>>::typeName(held));
    wideConsole() << wideConsole().widen('\n');
    return flushConsole().written;
}
