// WideConsole.h with nothing before it, its stream written to as a wide
// stream and its flush asked: a header that leans on another's includes fails here.
#include "WideConsole.h"

bool writeWideAndFlush()
{
    wideConsole() << L"wide" << wideConsole().widen('\n');
    return flushConsole().written;
}
