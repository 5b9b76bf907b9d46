#include "Headings.h"

#include <iostream>

#include "WideConsole.h"

// Defined in this order; the dependents look up the objects they use by name
// at each call, so the order sets up nothing between them. They are
// modifiable globals by design: the tests put stand-ins in their place.
// NOLINTBEGIN(cppcoreguidelines-avoid-non-const-global-variables)

std::function<void()> lineBreak = [] { wideConsole() << "\n"; };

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
    const std::string rule(text.size() + 2, ruleCharacter);
    wideConsole() << "\n " << rule.c_str();
};

std::function<void(const std::string&)> majorHeading = [](const std::string& text) {
    ruledHeading(text, '=');
};

std::function<void(const std::string&)> minorHeading = [](const std::string& text) {
    ruledHeading(text, '-');
};

// NOLINTEND(cppcoreguidelines-avoid-non-const-global-variables)
