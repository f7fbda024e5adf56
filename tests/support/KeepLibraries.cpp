#ifdef __SANITIZE_ADDRESS__
// The OpenGL driver holds memory in its globals, which would look leaked once it is unloaded. Keeping it loaded
// settles that without a suppression that could hide leaks of our own.
extern "C" int dlclose(void*)
{
    return 0;
}
#endif
