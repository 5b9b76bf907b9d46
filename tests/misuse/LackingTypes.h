// Types that each lack exactly one thing that the holders ask of a type and
// have all the rest, so that each check is seen to fire on its own.
#ifndef VITRINE_TESTS_MISUSE_LACKING_TYPES_H
#define VITRINE_TESTS_MISUSE_LACKING_TYPES_H

#include <istream>
#include <ostream>

// Written, never read: an insertion operator and no extraction operator.
struct WithoutExtraction {
    int count = 1;
};

inline std::ostream& operator<<(std::ostream& out, WithoutExtraction& value)
{
    return out << value.count;
}

// Read, never written: an extraction operator and no insertion operator.
struct WithoutInsertion {
    int count = 1;
};

inline std::istream& operator>>(std::istream& in, WithoutInsertion& value)
{
    return in >> value.count;
}

// Both operators, and no default constructor.
struct WithoutDefaultConstructor {
    explicit WithoutDefaultConstructor(int initial) : count(initial) {}
    int count;
};

inline std::ostream& operator<<(std::ostream& out, WithoutDefaultConstructor& value)
{
    return out << value.count;
}

inline std::istream& operator>>(std::istream& in, WithoutDefaultConstructor& value)
{
    return in >> value.count;
}

#endif
