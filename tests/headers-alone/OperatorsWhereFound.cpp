// Types in namespaces of their own whose stream operators are where the
// holders' templates find them, as their messages say: in the global
// namespace, declared before the headers are included, or in the type's own
// namespace, declared after them.
#include <istream>
#include <ostream>
#include <string>

namespace geometry {
struct Point {
    int x = 0;
};
}  // namespace geometry

std::ostream& operator<<(std::ostream& out, geometry::Point& point);
std::istream& operator>>(std::istream& in, geometry::Point& point);

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace colour {
struct Shade {
    int level = 0;
};

std::ostream& operator<<(std::ostream& out, Shade& shade);
std::istream& operator>>(std::istream& in, Shade& shade);
}  // namespace colour

template <typename T>
std::string roundTrip(const std::string& text)
{
    T value = Convert<T>::fromString(text);
    Vitrine<T> holder = Convert<Vitrine<T>>::fromString(text);
    return Convert<T>::toString(value) + Convert<Vitrine<T>>::toString(holder);
}

std::string convertThroughOperatorsWhereTheHoldersFindThem()
{
    return roundTrip<geometry::Point>("1") + roundTrip<colour::Shade>("2");
}
