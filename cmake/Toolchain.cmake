set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)

# Scores and prices depend on float rounding, so multiplications and additions are never fused.
add_compile_options(-pthread -ffp-contract=off -Wall -Wextra -Werror -Wno-missing-field-initializers
                    -Wno-missing-designated-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
# The standard library's own std::stable_sort calls a function that it marks as deprecated.
add_compile_options(-Wno-deprecated-declarations)
add_link_options(-fuse-ld=mold)

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
