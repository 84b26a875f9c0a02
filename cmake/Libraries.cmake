find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
pkg_check_modules(SYSTEM REQUIRED IMPORTED_TARGET
    sdl2 epoxy freetype2 harfbuzz fribidi raqm icu-uc icu-i18n stb pugixml libcurl openssl zlib sqlite3 fmt)
pkg_check_modules(SVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
# Only the window asks X whether a window manager runs; SDL brings the package.
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11)

# Every target compiles with the same settings, which lets them share one precompiled header.
add_library(common INTERFACE)
target_include_directories(common INTERFACE src)
target_compile_definitions(common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)
target_link_libraries(common INTERFACE PkgConfig::SYSTEM Threads::Threads)

# Its -pthread does nothing that Threads does not, and would make the shared precompiled header unusable.
set_property(TARGET PkgConfig::SVG PROPERTY INTERFACE_COMPILE_OPTIONS "")
