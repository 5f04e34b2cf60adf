// Built into sanitized executables, so that they behave alike however they are started.

// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming): the runtime's own names
extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Third-party libraries that keep memory until the process ends. Never name our own code here.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libLLVM\n"
           "leak:_dri.so\n"
           "leak:libdbus-1.so\n"
           // Qt 6.4's media back end opens each video decoder with an option that FFmpeg 5 no longer
           // knows, and never frees the options that FFmpeg hands back: a few dozen bytes a video.
           "leak:libavutil.so\n";
}

/// Keeps every library loaded. The leak check cannot name one that is gone, as Mesa's driver is by then.
extern "C" int dlclose(void* /*library*/)
{
    return 0;
}
// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)
