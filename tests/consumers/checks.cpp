// Uses the holders as a consumer's code does, beside a header of its own that
// has the same name as one of theirs. Where the holders were built to offer
// their bare header names too, it checks that those reach the holders instead.
// Built without run-time type information, it writes no type name; built
// without exceptions, it also converts a type whose operators set badbit, and
// tries to read one. It writes what it got and succeeds only where that is
// CONSUMER_EXPECTS, which says which of these builds it is meant to be.

#include <iostream>
#include <sstream>
#include <string>

#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

#ifdef BARE_INCLUDES_EXPECTED
#include "Vitrine.h"
#else
#include "Convert.h"
static_assert(consumersOwnConvert != nullptr, "the consumer's Convert.h was shadowed");
#endif

// Whatever older standard the consumer's project sets, the holders' target
// raises it to their own.
static_assert(__cplusplus >= 201703L, "Vitrine::holders left the consumer below C++17");

#if !defined(__cpp_exceptions) && !defined(_CPPUNWIND)
// Reports a failure as a stream operator of one's own may: by setting badbit.
struct SetsBadbit {
    int count = 0;
};

std::ostream& operator<<(std::ostream& out, SetsBadbit& /*value*/)
{
    out << "ab";
    out.setstate(std::ios_base::badbit);
    return out << "cd";
}

std::istream& operator>>(std::istream& in, SetsBadbit& value)
{
    value.count = 8;
    in.setstate(std::ios_base::badbit);
    return in;
}
#endif

int main()
{
    Vitrine<int> holder(42);
    Vitrine<int> rebuilt =
        Convert<Vitrine<int>>::fromString(Convert<Vitrine<int>>::toString(holder));
    std::ostringstream got;
#if defined(__cpp_rtti) || defined(_CPPRTTI)
    got << Convert<Vitrine<int>>::typeName(rebuilt) << ' ';
#endif
    got << rebuilt;
    if (!Convert<Vitrine<int>>::tryFromString("42")) {
        got << ", and no value from tryFromString(\"42\")";
    }
#if !defined(__cpp_exceptions) && !defined(_CPPUNWIND)
    // badbit stays the streams' state: each conversion gives what it had,
    // and tryFromString, for a stream that failed, no value.
    Vitrine<SetsBadbit> refusing;
    got << ' ' << Convert<Vitrine<SetsBadbit>>::toString(refusing) << ' '
        << Convert<Vitrine<SetsBadbit>>::fromString("1").value().count << ' '
        << (Convert<Vitrine<SetsBadbit>>::tryFromString("1") ? "a value" : "no value");
#endif
    std::cout << got.str() << '\n';
    if (got.str() != CONSUMER_EXPECTS) {
        std::cout << "expected: " << CONSUMER_EXPECTS << '\n';
        return 1;
    }
}
