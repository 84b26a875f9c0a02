#if __has_feature(address_sanitizer)

// Leaks inside system libraries: libraqm never frees its list of font features, D-Bus keeps its connection, and the
// graphics driver is unloaded, and so nameless, by the time of the report.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:raqm_add_font_feature\nleak:libdbus-1.so\nleak:<unknown module>\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

#endif
