// Linked into sanitized builds, so that the leaks that are reported are ours.

extern "C" {

/// Mesa's drivers keep memory in their globals, which looks leaked once they are unloaded.
int dlclose(void* /*library*/) {
    return 0;
}

/// SDL leaves D-Bus's global state to the end of the process.
const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}
}
