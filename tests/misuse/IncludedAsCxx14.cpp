// The headers included in a C++14 build.
#include <vitrine/Convert.h>
#include <vitrine/Vitrine.h>

int main() {}
