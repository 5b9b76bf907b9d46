// Holders given to what writes its arguments through a const reference, as
// the README says: a loop for a range, the holder's text for boost::format
// and in place of boost::lexical_cast. Built with VITRINE_FAULT_ITERATOR,
// VITRINE_FAULT_FORMAT or VITRINE_FAULT_LEXICAL_CAST, a holder itself given to
// one of them, it must not compile.

#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <boost/format.hpp>
#include <boost/lexical_cast.hpp>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "Label.h"

int main()
{
    std::vector<Vitrine<int>> holders{Vitrine<int>(1), Vitrine<int>(2), Vitrine<int>(3)};
    std::ostringstream range;
    for (auto& holder : holders) {
        range << holder << ' ';
    }
    std::cout << "range: " << range.str() << '\n';

    Vitrine<Label> label(Label{"I am a label"});
    std::cout << boost::format("format: %1%") % Convert<Vitrine<Label>>::toString(label) << '\n';
    std::cout << "text: " << Convert<Vitrine<Label>>::toString(label) << '\n';
#if defined(VITRINE_FAULT_ITERATOR)
    std::copy(holders.begin(), holders.end(), std::ostream_iterator<Vitrine<int>>(std::cout, " "));
#elif defined(VITRINE_FAULT_FORMAT)
    std::cout << boost::format("%1%") % label;
#elif defined(VITRINE_FAULT_LEXICAL_CAST)
    std::cout << boost::lexical_cast<std::string>(label);
#endif
}
