find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
include(GoogleTest)
enable_testing()

add_library(test-paths INTERFACE)
target_include_directories(test-paths INTERFACE tests)

velmora_layer(driver tests/driver EXCLUDE "/tests/driver/main/" LIBRARIES test-paths)
velmora_program(velmora-driver tests/driver/main LAYERS ${WHOLE_GAME} driver)
velmora_program(velmora-soak tests/programs/soak LAYERS ${WHOLE_GAME} driver)
velmora_program(velmora-winrates tests/programs/winrates LAYERS ${WHOLE_GAME} driver)
velmora_program(velmora-racepaces tests/programs/racepaces LAYERS ${LOWER_LAYERS})
velmora_program(velmora-benchmarks benchmarks LAYERS ${WHOLE_GAME} driver benchmark::benchmark)

file(GLOB_RECURSE test_sources CONFIGURE_DEPENDS tests/*.cpp)
list(FILTER test_sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}/tests/(driver|fuzz|programs)/")
# The benchmarks' pure arithmetic is tested with the rest; the benchmarks themselves only run.
add_executable(velmora-tests ${test_sources} benchmarks/FrameRatios.cpp)
target_include_directories(velmora-tests PRIVATE benchmarks)
target_link_libraries(velmora-tests PRIVATE common test-paths ${WHOLE_GAME} pack driver GTest::gtest GTest::gmock)
target_precompile_headers(velmora-tests PRIVATE ${PRECOMPILED_HEADER} <gtest/gtest.h> <gmock/gmock.h>)
target_compile_definitions(velmora-tests PRIVATE VELMORA_PROJECT_DIR="${PROJECT_SOURCE_DIR}" VELMORA_VERSION="${PROJECT_VERSION}")
if(TARGET packed-content)
    add_dependencies(velmora-tests packed-content)
endif()
gtest_discover_tests(velmora-tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 900)

# The window test runs the real program on a scene of its own; the two-player test, the driver against the backend.
add_dependencies(velmora-tests velmora velmora-driver velmora-backend)
configure_file(tests/engine/window/Scene.xml window-test/content/scenes/LoginScene.xml COPYONLY)
configure_file(tests/engine/window/Pictures.xml window-test/content/art/pictures.xml COPYONLY)
# The film test draws a small film of its own, and another project holds films whose template or sound is missing.
configure_file(tests/engine/video/film-test/Films.xml film-test/content/films/probe.xml COPYONLY)
configure_file(tests/engine/video/film-test/Probe.xml film-test/content/templates/films/Probe.xml COPYONLY)
configure_file(tests/engine/video/film-test/Sounds.xml film-test/content/sounds/probe.xml COPYONLY)
configure_file(tests/engine/video/film-test/Probe.xml film-faults/content/templates/films/Probe.xml COPYONLY)
configure_file(tests/engine/video/film-faults/Films.xml film-faults/content/films/faults.xml COPYONLY)
