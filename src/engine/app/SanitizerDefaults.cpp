#if __has_feature(address_sanitizer)

// Leaks inside system libraries: libraqm never frees its list of font features, D-Bus keeps its connection, and the
// software graphics driver keeps a few blocks of its own; the driver is mostly unloaded, and so nameless, by the time
// of the report, but not when the process's last context is still current.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:raqm_add_font_feature\nleak:libdbus-1.so\nleak:<unknown module>\nleak:swrast_dri.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
