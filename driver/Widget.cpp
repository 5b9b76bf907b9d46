/*
 * Writes out and grows one text, which both stream operators reach through text().
 */
#include "Widget.h"

Widget::Widget(const std::string& text) : text_(text) {}

std::string& Widget::text()
{
    return text_;
}

std::ostream& operator<<(std::ostream& out, Widget& widget)
{
    return out << widget.text();
}

std::istream& operator>>(std::istream& in, Widget& widget)
{
    std::string temp;
    while (in.good()) {
        in >> temp;
        // After "a " the stream is still good, so a second extraction runs, finds no word and
        // fails.
        if (!in.fail()) {
            widget.text() += temp;
            widget.text() += ' ';
        }
    }
    return in;
}
