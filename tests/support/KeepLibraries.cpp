#ifdef __SANITIZE_ADDRESS__
#include <cstdlib>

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

// The leak check stops every thread at exit, and the software rasteriser's workers, still winding down then, can crash
// it. Drawing on the main thread alone keeps the check sound; the driver reads this when it is first loaded.
namespace
{
[[maybe_unused]] const bool SingleThreadedRasteriser = setenv("LP_NUM_THREADS", "0", 0) == 0;
} // namespace

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
