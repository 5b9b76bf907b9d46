// A type of the consumer's own, written through an insertion operator that
// takes it by modifiable reference, as the holders have T's operators do.
#ifndef FRAMEWORKS_LABEL_H
#define FRAMEWORKS_LABEL_H

#include <ostream>
#include <string>

struct Label {
    std::string text;
};

inline std::ostream& operator<<(std::ostream& out, Label& label)
{
    return out << label.text;
}

#endif
