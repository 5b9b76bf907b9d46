// The consumer's own header of this name, which the holders' headers must
// neither shadow nor be shadowed by.
#ifndef CONSUMER_CONVERT_H
#define CONSUMER_CONVERT_H

constexpr const char* consumersOwnConvert = "the consumer's own Convert.h";

#endif
