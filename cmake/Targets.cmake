set(PRECOMPILED_HEADER ${PROJECT_SOURCE_DIR}/src/engine/Precompiled.h)

file(CONFIGURE OUTPUT Empty.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/Empty.cpp)
target_link_libraries(precompiled PUBLIC common)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADER})

# An object library of every source under a folder. Objects, unlike archives, keep self-registering code.
function(velmora_layer name folder)
    cmake_parse_arguments(LAYER "" "EXCLUDE" "FLAGS;LIBRARIES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(LAYER_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}${LAYER_EXCLUDE}")
    endif()
    if(NOT sources)
        add_library(${name} INTERFACE)
        return()
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PUBLIC common ${LAYER_LIBRARIES})
    if(LAYER_FLAGS)
        target_compile_options(${name} PRIVATE ${LAYER_FLAGS})
        target_precompile_headers(${name} PRIVATE ${PRECOMPILED_HEADER})
    else()
        target_precompile_headers(${name} REUSE_FROM precompiled)
    endif()
endfunction()

# A program made of the sources under a folder and the given layers.
function(velmora_program name folder)
    cmake_parse_arguments(PROGRAM "" "EXCLUDE" "LAYERS" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(PROGRAM_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${PROJECT_SOURCE_DIR}${PROGRAM_EXCLUDE}")
    endif()
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE common ${PROGRAM_LAYERS})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# Checks content/ and packs it into the folder "content" beside the programs.
function(velmora_content)
    set(VELMORA_CONTENT_CACHE ${PROJECT_SOURCE_DIR}/build/content-cache CACHE PATH "Rasterised art and sounds")
    if(NOT TARGET velmora-content)
        return()
    endif()
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS content/*)
    add_custom_command(OUTPUT content/resources.pack
        COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 $<TARGET_FILE:velmora-content>
                --project ${PROJECT_SOURCE_DIR} --output ${PROJECT_BINARY_DIR}/content --cache ${VELMORA_CONTENT_CACHE}
        DEPENDS velmora-content ${sources}
        COMMENT "Checking and packing the content")
    add_custom_target(packed-content ALL DEPENDS content/resources.pack)
endfunction()

# Optimising Beast takes a minute a file and gains nothing on a few small requests. Without the precompiled header these
# files are also spared when the engine's core changes.
set_source_files_properties(src/engine/net/SocketTransport.cpp src/backend/server/HttpServer.cpp PROPERTIES
    COMPILE_OPTIONS "-O0;-g0" SKIP_PRECOMPILE_HEADERS ON)
