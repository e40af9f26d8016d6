// Linked into every sanitized program that draws, so that the leak check can stay on there.

// The graphics driver keeps memory in its own globals, which would be called lost once the driver has been
// unloaded. Keeping it loaded excuses that memory and nothing else.
extern "C" [[gnu::visibility("default")]] int dlclose(void* /*library*/) {
    return 0;
}

// SDL talks to the desktop through D-Bus, whose library loses one buffer where there is no bus. The leak checker
// asks for these two by their reserved names.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options() {
    return "print_suppressions=0";
}
