// A type in a namespace of its own, whose stream operators are declared in
// the global namespace before the headers are included, where the holders'
// templates find them, as their messages say.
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

std::string convertPointsWithGlobalOperators()
{
    geometry::Point point = Convert<geometry::Point>::fromString("1");
    Vitrine<geometry::Point> holder = Convert<Vitrine<geometry::Point>>::fromString("2");
    return Convert<geometry::Point>::toString(point) +
           Convert<Vitrine<geometry::Point>>::toString(holder);
}
