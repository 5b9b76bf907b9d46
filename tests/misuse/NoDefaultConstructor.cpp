// A type with an extraction operator but no default constructor, built from text.
#include <istream>

#include <vitrine/Convert.h>

struct Counted {
    explicit Counted(int initial) : count(initial) {}
    int count;
};

std::istream& operator>>(std::istream& in, Counted& counted)
{
    return in >> counted.count;
}

int main()
{
    return Convert<Counted>::fromString("1").count;
}
