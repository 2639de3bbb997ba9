// Linked into every sanitized program. The OpenGL driver is unloaded before the leak check runs, which would make what
// its globals point to look leaked, and leave its frames nameless for the suppressions.

extern "C" int dlclose(void*) noexcept {
    return 0;
}
