// vitrine-demo: puts an int, a double and a Widget into Vitrine holders and
// shows each holder's type and value, turned into text by Convert and back.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <new>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "Headings.h"
#include "WideConsole.h"
#include "Widget.h"

namespace {

// The body of one section: the holder's type and value, its text, and the
// type and value of the holder rebuilt from that text. The first type line
// names what is given as typeNameArgument, which is a holder or converts to one.
template <typename T, typename TypeNameArgument>
void showSection(Vitrine<T>& holder, const TypeNameArgument& typeNameArgument)
{
    using Conversion = Convert<Vitrine<T>>;

    std::cout << "\n  type is:  " << Conversion::typeName(typeNameArgument);
    std::cout << "\n  value is: " << holder.value();

    const std::string text = Conversion::toString(holder);
    std::cout << "\n  toString: " << text;

    std::cout << "\n  creating Vitrine object using fromString:";
    Vitrine<T> rebuilt = Conversion::fromString(text);
    std::cout << "\n  type is:  " << Conversion::typeName(rebuilt);
    std::cout << "\n  value is: " << rebuilt.value();
}

// The message of a run that ran out of memory, on standard error.
void sayOutOfMemory()
{
    std::fputs("vitrine-demo: out of memory\n", stderr);
}

// The demonstration itself: the banner, the three sections, the closing line breaks.
void showDemo()
{
    majorHeading("Demonstrating Templates");

    lineBreak();
    minorHeading("Vitrine<int> and Convert<Vitrine<int>>");
    Vitrine<int> intHolder(42);
    showSection(intHolder, intHolder);

    lineBreak();
    minorHeading("Vitrine<double> and Convert<Vitrine<double>>");
    Vitrine<double> doubleHolder(3.1415927);
    showSection(doubleHolder, doubleHolder);

    lineBreak();
    minorHeading("Vitrine<Widget> and Convert<Vitrine<Widget>>");
    const Widget widget("I am a widget");
    Vitrine<Widget> widgetHolder(widget);
    // The widget itself converts to a temporary holder for its type line.
    showSection(widgetHolder, widget);

    lineBreaks(2);
}

}  // namespace

// The heading objects are made before this runs, where nothing could catch an
// exhausted allocation; they hold lambdas that capture nothing, which
// std::function keeps without allocating, so their making cannot fail.
int main()
{
    try {
        showDemo();
    } catch (const std::bad_alloc&) {  // LCOV_EXCL_BR_LINE: showDemo throws nothing else
        // No allocation of the run is made inside a stream's own operation,
        // which would catch this and leave only its badbit: each one that
        // fails ends here.
        sayOutOfMemory();
        return EXIT_FAILURE;
    }
    // The system's reason, where it gave one, as the core utilities say it.
    const ConsoleFlush flushed = flushConsole();
    if (!flushed.written) {
        std::cerr << "vitrine-demo: cannot write to standard output";
        if (flushed.error != 0) {
            std::cerr << ": " << std::strerror(flushed.error);
        }
        std::cerr << '\n';
        return 1;
    }
    return 0;
}
