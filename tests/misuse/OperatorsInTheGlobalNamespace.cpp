// A type in a namespace of its own, whose stream operators are declared in the
// global namespace after the headers: a call here finds them, a template of
// the headers does not. The case is chosen by the macro the test defines.
#include <iostream>
#include <sstream>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

namespace geometry {
struct Point {
    int x = 0;
};
}  // namespace geometry

std::ostream& operator<<(std::ostream& out, geometry::Point& point)
{
    return out << point.x;
}

std::istream& operator>>(std::istream& in, geometry::Point& point)
{
    return in >> point.x;
}

int main()
{
    geometry::Point point;
    std::cout << point;  // Found here.
    std::istringstream in("1");
    in >> point;
#if defined(CONVERT_WRITES)
    return static_cast<int>(Convert<geometry::Point>::toString(point).size());
#elif defined(CONVERT_READS)
    return Convert<geometry::Point>::fromString("1").x;
#elif defined(HOLDER_WRITTEN)
    Vitrine<geometry::Point> holder(point);
    std::cout << holder;
#elif defined(HOLDER_READ)
    Vitrine<geometry::Point> holder;
    in >> holder;
#endif
}
