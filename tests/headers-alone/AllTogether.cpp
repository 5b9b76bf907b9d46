// Every header of the program in one file, something of each used: two
// headers that share an include guard hide one another here.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "Headings.h"
#include "WideConsole.h"
#include "Widget.h"

bool useEachHeader()
{
    const Vitrine<Widget> held(Widget("text"));
    majorHeading(Convert<Vitrine<Widget>>::typeName(held));
    wideConsole() << wideConsole().widen('\n');
    return flushConsole();
}
