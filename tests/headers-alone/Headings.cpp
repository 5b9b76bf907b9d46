// Headings.h with nothing before it, each of its objects called as the demo
// calls it: a header that leans on another's includes fails to compile here.
#include "Headings.h"

void callEachHeading()
{
    majorHeading("major");
    minorHeading("minor");
    ruledHeading("ruled", '~');
    lineBreak();
    lineBreaks(2);
}
