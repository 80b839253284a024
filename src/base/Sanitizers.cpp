// What the graphics driver and the font libraries need in order to run under the sanitizers. It lies in the
// lowest layer so that every program has it, the packer too, which draws its text through fontconfig.
#ifdef VAQ_SANITIZE

// LeakSanitizer misreads the thread-local storage of the software driver's threads.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

// UBSan's runtime stands apart from ASan's and does not call the death callbacks set there: an abort lets a
// program say its last words from a signal handler, and the stack says where the fault lay.
extern "C" const char* __ubsan_default_options()
{
    return "abort_on_error=1:print_stacktrace=1";
}

// Fontconfig keeps its data behind offsets, which the leak check cannot follow. The message bus library, which the
// window library opens under X, keeps a buffer it never frees; naming its module lets through only what it allocated.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

// Once a driver is unloaded, its static data looks like a leak.
extern "C" int dlclose(void*)
{
    return 0;
}

#endif
