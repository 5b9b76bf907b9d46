// Widget: the demo's sample class, one text shown by its insertion operator
// and grown word by word by its extraction operator.
#ifndef VITRINE_DRIVER_WIDGET_H
#define VITRINE_DRIVER_WIDGET_H

#include <istream>
#include <ostream>
#include <string>

class Widget {
public:
    // Without an argument, a widget with the empty text.
    explicit Widget(const std::string& text = "");

    // The one accessor, for reading and writing alike.
    std::string& text();

private:
    std::string text_;
};

// Writes the text as any text is written: the stream's width, fill and
// adjustment apply, and the width is 0 afterwards.
std::ostream& operator<<(std::ostream& out, Widget& widget);

// While the stream is good, reads a whitespace-separated word and appends it
// and one blank to the text. The text is not cleared first.
std::istream& operator>>(std::istream& in, Widget& widget);

#endif
