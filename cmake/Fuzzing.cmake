option(VELMORA_FUZZ "Build the fuzz targets" OFF)
if(NOT VELMORA_FUZZ)
    return()
endif()

# The code under test is compiled again, because it must carry the fuzzer's instrumentation.
file(GLOB_RECURSE wire_sources CONFIGURE_DEPENDS src/messages/*.cpp src/engine/core/*.cpp src/engine/crypto/*.cpp)
set(fuzz_flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
add_executable(velmora-fuzz-wire tests/fuzz/WireReaderFuzzer.cpp src/engine/text/Unicode.cpp ${wire_sources})
target_link_libraries(velmora-fuzz-wire PRIVATE common test-paths)
target_precompile_headers(velmora-fuzz-wire PRIVATE ${PRECOMPILED_HEADER})
target_compile_options(velmora-fuzz-wire PRIVATE ${fuzz_flags})
target_link_options(velmora-fuzz-wire PRIVATE ${fuzz_flags})
