// The misuses of the holders, each of which must not compile: a program is
// built for each, with VITRINE_MISUSE_<name> defined (CMakeLists.txt here).

#include <iostream>
#include <sstream>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#include "LackingTypes.h"

#if defined(VITRINE_MISUSE_ConvertWritesThroughAGlobalOperator) ||                                 \
    defined(VITRINE_MISUSE_ConvertReadsThroughAGlobalOperator) ||                                  \
    defined(VITRINE_MISUSE_HolderWrittenThroughAGlobalOperator) ||                                 \
    defined(VITRINE_MISUSE_HolderReadThroughAGlobalOperator)
// A type in a namespace of its own with its operators in the global
// namespace, declared after the headers.
namespace geometry {
struct Point {
    int x = 0;
};
}  // namespace geometry

// Argument-dependent lookup for a geometry::Point searches namespace geometry, not the global one,
// and a template's ordinary lookup sees only what was declared before it. Declared here, after the
// headers, this operator is out of reach of their templates.
std::ostream& operator<<(std::ostream& out, geometry::Point& point)
{
    return out << point.x;
}

std::istream& operator>>(std::istream& in, geometry::Point& point)
{
    return in >> point.x;
}

// Found here, by a call of this program's own.
geometry::Point writtenAndRead()
{
    // A named, modifiable object, as both operators take a Point& and a temporary would not bind
    // to it. Its x goes out as 0 and comes back as 1.
    geometry::Point point;
    std::cout << point;
    std::istringstream in("1");
    in >> point;
    return point;
}
#endif

#if defined(VITRINE_MISUSE_ConstHolderParameterToString)
// A function that takes a holder by reference to const and converts it.
std::string priceText(const Vitrine<double>& price)
{
    // An ordinary function is checked in full even if nothing calls it, so the error falls here:
    // price is const and toString takes a modifiable reference.
    return Convert<Vitrine<double>>::toString(price);
}
#endif

// The first macro found defined picks the one body that is compiled. With none defined, main is
// empty and compiles, so a misspelt macro name would make a misuse look accepted.
int main()
{
#if defined(VITRINE_MISUSE_ConvertWithoutInsertion)
    // Modifiable and named, so that neither constness nor a temporary can be the cause of the
    // error: only the insertion operator is missing.
    WithoutInsertion value;
    return static_cast<int>(Convert<WithoutInsertion>::toString(value).size());
#elif defined(VITRINE_MISUSE_HolderWithoutInsertion)
    Vitrine<WithoutInsertion> holder;
    return static_cast<int>(Convert<Vitrine<WithoutInsertion>>::toString(holder).size());
#elif defined(VITRINE_MISUSE_ConvertWithoutExtraction)
    return Convert<WithoutExtraction>::fromString("1").count;
#elif defined(VITRINE_MISUSE_HolderWithoutExtraction)
    return Convert<Vitrine<WithoutExtraction>>::fromString("1").value().count;
#elif defined(VITRINE_MISUSE_ConvertTryWithoutExtraction)
    return Convert<WithoutExtraction>::tryFromString("1").value().count;
#elif defined(VITRINE_MISUSE_HolderTryWithoutExtraction)
    // The first value() opens the result of the try, the second the holder inside it.
    return Convert<Vitrine<WithoutExtraction>>::tryFromString("1").value().value().count;
#elif defined(VITRINE_MISUSE_ConvertWithoutDefaultConstructor)
    // Extraction fills an object that already exists, and this type can be made anew only from an
    // int.
    return Convert<WithoutDefaultConstructor>::fromString("1").count;
#elif defined(VITRINE_MISUSE_HolderWithoutDefaultConstructor)
    return Convert<Vitrine<WithoutDefaultConstructor>>::fromString("1").value().count;
#elif defined(VITRINE_MISUSE_ConvertTryWithoutDefaultConstructor)
    return Convert<WithoutDefaultConstructor>::tryFromString("1").value().count;
#elif defined(VITRINE_MISUSE_HolderTryWithoutDefaultConstructor)
    return Convert<Vitrine<WithoutDefaultConstructor>>::tryFromString("1").value().value().count;
#elif defined(VITRINE_MISUSE_ConvertWritesThroughAGlobalOperator)
    geometry::Point point = writtenAndRead();
    return static_cast<int>(Convert<geometry::Point>::toString(point).size());
#elif defined(VITRINE_MISUSE_ConvertReadsThroughAGlobalOperator)
    writtenAndRead();
    return Convert<geometry::Point>::fromString("1").x;
#elif defined(VITRINE_MISUSE_HolderWrittenThroughAGlobalOperator)
    Vitrine<geometry::Point> holder(writtenAndRead());
    // The holder's own operator is found; writing the Point inside it is what finds none.
    std::cout << holder;
#elif defined(VITRINE_MISUSE_HolderReadThroughAGlobalOperator)
    writtenAndRead();
    Vitrine<geometry::Point> holder;
    std::istringstream in("1");
    in >> holder;
#elif defined(VITRINE_MISUSE_ConstHolderWritten)
    // An int can be written, so the const on the holder is all that stands in the way.
    const Vitrine<int> holder(42);
    std::cout << holder;
#elif defined(VITRINE_MISUSE_ConstHolderRead)
    const Vitrine<int> holder(42);
    std::istringstream in("7");
    in >> holder;
#elif defined(VITRINE_MISUSE_ConstHolderToString)
    const Vitrine<int> holder(42);
    return static_cast<int>(Convert<Vitrine<int>>::toString(holder).size());
#elif defined(VITRINE_MISUSE_TemporaryHolderToString)
    return static_cast<int>(Convert<Vitrine<int>>::toString(Vitrine<int>(42)).size());
#elif defined(VITRINE_MISUSE_ConstHolderParameterToString)
    // The temporary binds to priceText's reference to const; the refusal comes from that
    // function's body.
    return static_cast<int>(priceText(Vitrine<double>(9.5)).size());
#elif defined(VITRINE_MISUSE_TemporaryValueToString)
    return static_cast<int>(Convert<int>::toString(42).size());
#elif defined(VITRINE_MISUSE_ConvertOfAConstHolderToString)
    const Vitrine<int> holder(42);
    // Here const is part of the type given to Convert, not only of the argument as in
    // ConstHolderToString.
    return static_cast<int>(Convert<const Vitrine<int>>::toString(holder).size());
#elif defined(VITRINE_MISUSE_ConvertOfAConstHolderFromString)
    const Vitrine<int> held = Convert<const Vitrine<int>>::fromString("42");
    return sizeof(held) > 0 ? 0 : 1;
#elif defined(VITRINE_MISUSE_ConvertOfAConstHolderTryFromString)
    return Convert<const Vitrine<int>>::tryFromString("42").has_value() ? 0 : 1;
#elif defined(VITRINE_MISUSE_ConvertOfAConstIntFromString)
    return Convert<const int>::fromString("42");
#elif defined(VITRINE_MISUSE_TypeNameWithoutRtti)
    // This case also depends on the build having run-time type information off: typeName needs it,
    // while toString compiles without it.
    Vitrine<int> holder(42);
    const std::string text = Convert<Vitrine<int>>::toString(holder);
    return static_cast<int>(Convert<Vitrine<int>>::typeName(holder).size() + text.size());
#endif
}
