// A program that does nothing, built and run as the demo is: what it opens and
// reads is the machinery's (the loader, an emulator, a sanitizer's runtime),
// and what memcheck finds in it, the build's, which memcheck cannot judge.

int main()
{
    return 0;
}
