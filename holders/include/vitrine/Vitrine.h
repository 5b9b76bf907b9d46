// Vitrine<T>: a holder of exactly one value of type T, shown and read
// through stream operators that forward to those of T and add nothing.
#ifndef VITRINE_HOLDERS_VITRINE_H
#define VITRINE_HOLDERS_VITRINE_H

#include <istream>
#include <ostream>

// The empty destructor is declared on purpose, which leaves copies alone:
template <typename T>
class Vitrine {  // NOLINT(cppcoreguidelines-special-member-functions)
public:
    Vitrine() : value_() {}

    // Not explicit: a T converts to a holder wherever a holder is expected.
    // NOLINTNEXTLINE(modernize-pass-by-value): read-only arguments come by reference to const
    Vitrine(const T& initial) : value_(initial) {}

    // Declared, so a holder has no move operations: it is always copied.
    ~Vitrine() {}  // NOLINT(modernize-use-equals-default): declared, so copied

    // The one accessor, for reading and writing alike.
    T& value() { return value_; }

private:
    T value_;
};

template <typename T>
std::ostream& operator<<(std::ostream& out, Vitrine<T>& holder)
{
    return out << holder.value();
}

template <typename T>
std::istream& operator>>(std::istream& in, Vitrine<T>& holder)
{
    return in >> holder.value();
}

#endif
