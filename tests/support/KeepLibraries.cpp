#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver holds memory in its globals, which would look leaked once it is unloaded. Keeping it loaded
// settles that without a suppression that could hide leaks of our own.
extern "C" int dlclose(void*)
{
    return 0;
}

// Fontconfig links the parts of its configuration by offsets, which the leak check cannot follow.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
