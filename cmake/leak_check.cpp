// Linked into every sanitized program that draws, so that the leak check can stay on there.

// The graphics driver keeps memory in its own globals, which would be called lost once the driver has been
// unloaded. Keeping it loaded excuses that memory and nothing else.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}

// SDL talks to the desktop through D-Bus, whose library loses one buffer where there is no bus. The leak
// checker asks for these two by their reserved names.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// At exit the leak checker reads the thread storage of loaded libraries through its own record of them, and
// with this glibc that record can hold a bogus range, which crashes the checker itself. Without the record
// that storage is not searched for pointers, so memory held only from there would be reported, never hidden.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
