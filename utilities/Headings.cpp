#include "Headings.h"

#include <iostream>

#include "WideConsole.h"

// Defined in this order; the dependents look up the objects they use by name
// at each call, so the order sets up nothing between them. They are
// modifiable globals by design: the tests put stand-ins in their place.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)

// Wide text is written as wide characters, each widened once, so that the wide
// stream has no narrow text to widen on every write.
std::function<void()> lineBreak = [] {
    std::wostream& wide = wideConsole();
    wide << wide.widen('\n');
};

std::function<void(unsigned int)> lineBreaks = [](unsigned int count) {
    for (unsigned int written = 0; written < count; ++written) {
        lineBreak();
    }
};

// The lambda reads std::cout when called, not when it is made.
// NOLINTNEXTLINE(cppcoreguidelines-interfaces-global-init)
std::function<void(const std::string&, char)> ruledHeading = [](const std::string& text,
                                                                char ruleCharacter) {
    std::cout << "\n  " << text.c_str();
    // "\n " and the rule in one write; written up to its first NUL, so that a
    // NUL rule character writes no rule.
    std::wostream& wide = wideConsole();
    std::wstring ruleLine(2 + text.size() + 2, wide.widen(ruleCharacter));
    ruleLine[0] = wide.widen('\n');
    ruleLine[1] = wide.widen(' ');
    wide << ruleLine.c_str();
};

std::function<void(const std::string&)> majorHeading = [](const std::string& text) {
    ruledHeading(text, '=');
};

std::function<void(const std::string&)> minorHeading = [](const std::string& text) {
    ruledHeading(text, '-');
};

// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
