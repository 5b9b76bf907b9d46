// Widget.h with nothing before it, a widget made from a text and written and
// read through streams: a header that leans on another's includes fails here.
#include "Widget.h"

void writeAndReadAWidget(std::ostream& out, std::istream& in)
{
    Widget widget("text");
    out << widget << widget.text().size();
    in >> widget;
}
