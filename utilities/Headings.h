// Headings for the console: a line of text with a rule line beneath it, and
// line breaks. Text goes to the narrow console stream, rules and breaks to the wide one.
#ifndef VITRINE_UTILITIES_HEADINGS_H
#define VITRINE_UTILITIES_HEADINGS_H

#include <functional>
#include <string>

// Modifiable globals by design: the tests put stand-ins in their place.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)

// One line end.
extern std::function<void()> lineBreak;

// As many line ends as the count says, each through lineBreak.
extern std::function<void(unsigned int)> lineBreaks;

// "\n  " and the text up to its first NUL, then "\n " and a rule of the given
// character two longer than the whole text. The rule's line is left open.
extern std::function<void(const std::string&, char)> ruledHeading;

// ruledHeading with a rule of "=".
extern std::function<void(const std::string&)> majorHeading;

// ruledHeading with a rule of "-".
extern std::function<void(const std::string&)> minorHeading;

// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)

#endif
