// A Widget whose extraction loops on the success of each read, a likely slip:
// after a word that reaches the end of the input it reads once more, which
// fails the stream. The extraction fuzzer must find it.

#include "Widget.h"

Widget::Widget(const std::string& text) : text_(text) {}

std::string& Widget::text()
{
    return text_;
}

std::istream& operator>>(std::istream& in, Widget& widget)
{
    std::string temp;
    while (in >> temp) {
        widget.text() += temp;
        widget.text() += ' ';
    }
    return in;
}
