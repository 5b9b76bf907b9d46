// Holders copied, assigned, passed and returned by value, as a user's code
// does, with the headers taken in through a plain -I, not as system headers:
// built with every warning as an error, the deprecation warnings among them
// (clang's -Wdeprecated, g++'s -Wdeprecated-copy-dtor), which implicit copy
// operations of a class with a declared destructor would give.
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

Vitrine<std::string> passedOn(Vitrine<std::string> holder)
{
    holder.value() += "!";
    return holder;
}

std::string copiedAndAssigned()
{
    const Vitrine<std::string> original(std::string("text"));
    Vitrine<std::string> copy(original);
    copy.value() += "?";
    Vitrine<std::string> assigned;
    assigned = copy;
    Vitrine<std::string> returned = passedOn(assigned);
    return Convert<Vitrine<std::string>>::toString(returned);
}
