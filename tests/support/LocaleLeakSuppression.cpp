// LeakSanitizer's suppression for a test program that loads a locale through
// LOCPATH: glibc's newlocale keeps the folder list it builds from LOCPATH and
// never frees it. Built into the program, it holds however the program is run
// and whoever chose the sanitizer flags; without LeakSanitizer nothing calls it.

extern "C" const char* __lsan_default_suppressions()
{
    return "leak:argz_add_sep\n";
}
